#pragma once

#include <functional>
#include <string>
#include <vector>

namespace hexring {

// Checks over the shipped content: every table the code indexes is non-empty and every
// cross-reference resolves. Each table's owner adds its checks; the game runs them when content
// loads (logging each problem) and the tests run them over the shipped content.
class ContentValidator {
public:
    class Report {
    public:
        void problem(std::string text) { _problems.push_back(std::move(text)); }
        const std::vector<std::string>& problems() const { return _problems; }

    private:
        std::vector<std::string> _problems;
    };

    using Check = std::function<void(Report&)>;

    static void AddCheck(std::string name, Check check);
    // Every problem, each prefixed with the name of the check that found it.
    static std::vector<std::string> Run();
    // Runs the checks and logs every problem as an error; true when there was none.
    static bool RunAndLog();
};

// Registers a check from a static object in the file of the table it checks.
struct ContentCheck {
    ContentCheck(const char* name, ContentValidator::Check check) { ContentValidator::AddCheck(name, std::move(check)); }
};

}  // namespace hexring
