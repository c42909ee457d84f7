#pragma once

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace testing_support {

// An in-memory stream the autoplay bot writes its lines into, read back as JSON.
class BotLines {
public:
    BotLines() : _stream(::open_memstream(&_text, &_size)) {}
    ~BotLines() {
        if (_stream) std::fclose(_stream);
        std::free(_text);
    }
    BotLines(const BotLines&) = delete;
    BotLines& operator=(const BotLines&) = delete;

    std::FILE* stream() const { return _stream; }

    std::vector<nlohmann::json> all() {
        std::fflush(_stream);
        std::vector<nlohmann::json> lines;
        std::istringstream text(std::string(_text, _size));
        for (std::string line; std::getline(text, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
    // The whole output as one line.
    nlohmann::json only() {
        std::fflush(_stream);
        return nlohmann::json::parse(std::string(_text, _size));
    }

private:
    char* _text = nullptr;
    std::size_t _size = 0;
    std::FILE* _stream = nullptr;
};

}  // namespace testing_support
