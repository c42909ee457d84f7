#pragma once

#include <exception>
#include <stdexcept>
#include <vector>

namespace engine {

// A wait or task ended by cancellation. Flows that catch errors treat it as a normal end.
class OperationCancelled : public std::runtime_error {
public:
    OperationCancelled() : std::runtime_error("The operation was canceled.") {}
};

// Several failures ended one combined task; each is kept so that none goes unreported.
class AggregateError : public std::runtime_error {
public:
    explicit AggregateError(std::vector<std::exception_ptr> inner)
        : std::runtime_error("One or more errors occurred."), _inner(std::move(inner)) {}
    const std::vector<std::exception_ptr>& inner() const { return _inner; }

private:
    std::vector<std::exception_ptr> _inner;
};

}  // namespace engine
