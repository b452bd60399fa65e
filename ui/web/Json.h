// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// A writer of JSON text, enough for the page's design and state: objects, arrays, texts
// (UTF-8, passed through), whole numbers and truth values. Commas are placed by the writer.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace ra3::web {

class JsonWriter {
  public:
    void beginObject() { open('{'); }
    void endObject() { close('}'); }
    void beginArray() { open('['); }
    void endArray() { close(']'); }

    void key(std::string_view name) {
        separate();
        writeText(name);
        text_ += ':';
        afterKey_ = true;
    }
    void value(std::string_view text) {
        separate();
        writeText(text);
    }
    void value(const char* text) { value(std::string_view(text)); }
    void value(const std::string& text) { value(std::string_view(text)); }
    void value(int number) {
        separate();
        text_ += std::to_string(number);
    }
    void value(bool truth) {
        separate();
        text_ += truth ? "true" : "false";
    }
    template <class Value>
    void field(std::string_view name, const Value& v) {
        key(name);
        value(v);
    }

    const std::string& text() const { return text_; }

  private:
    void open(char bracket) {
        separate();
        text_ += bracket;
        first_ = true;
    }
    void close(char bracket) {
        text_ += bracket;
        first_ = false;
    }
    // A comma before every member but the first, and none after a key.
    void separate() {
        if (afterKey_) {
            afterKey_ = false;
        } else if (!first_) {
            text_ += ',';
        }
        first_ = false;
    }
    void writeText(std::string_view text) {
        text_ += '"';
        for (char c : text) {
            const auto byte = static_cast<unsigned char>(c);
            if (c == '"' || c == '\\') {
                text_ += '\\';
                text_ += c;
            } else if (c == '\n') {
                text_ += "\\n";
            } else if (byte < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
                text_ += escaped;
            } else {
                text_ += c;
            }
        }
        text_ += '"';
    }

    std::string text_;
    bool first_ = true;
    bool afterKey_ = false;
};

}  // namespace ra3::web
