/*
 * Loads a whole regular file into memory and hands it out as list items (texts, numbers, words) or
 * whole lines, through one cursor that only moves forward. `open` checks the path, the
 * descriptor's type and the size before anything is read. The constructor then cuts the text at
 * Ctrl+Z and finds where its content ends. Every read first tests `at_end`, marks `item_start_`
 * for `line_number`, takes its item and consumes the delimiter after it, so the next read starts
 * past it. Numeric reads go through `keep_refused`, which records a token that failed conversion
 * in `refused_item_` before the RuntimeError goes on.
 */
#include "conversions/list_reader.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/cp1252.h"
#include "platform/number_text.h"
#include "platform/runtime_error.h"
#include "platform/text_file.h"

namespace ohmira {

namespace {

bool is_line_end(char c) {
    return c == '\r' || c == '\n';
}
bool is_blank(char c) {
    return c == ' ' || c == '\t';
}

// Closes the descriptor on every way out.
struct Descriptor {
    int fd;
    // Only a valid descriptor is closed, so the -1 of a failed `::open` is left alone.
    ~Descriptor() {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

ListReader ListReader::open(const std::string &path) {
    if (path.empty())
        throw RuntimeError(err::BadFileNameOrNumber, path);
    // Non-blocking, so that opening a FIFO without a writer returns at once; the type is checked
    // on the open descriptor before anything is read.
    Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    // The open's errno is turned into the run-time error number by `file_error_number`.
    if (file.fd < 0)
        throw RuntimeError(file_error_number(errno, path), path);
    struct stat st {};
    // Because the open was non-blocking, a FIFO, folder or device fails `S_ISREG` here at once and
    // gives PathFileAccess without waiting.
    if (::fstat(file.fd, &st) != 0 || !S_ISREG(st.st_mode))
        throw RuntimeError(err::PathFileAccess, path);
    // Checked before reading: 16 MB is 16777216 bytes, so a file of 16777217 bytes is refused
    // without being read.
    if (st.st_size > max_bytes)
        throw RuntimeError(FileTooLarge, path);

    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(file.fd, buffer, sizeof buffer);
        if (n < 0) {
            // A read interrupted by a signal is retried, not taken as a device error.
            if (errno == EINTR)
                continue;
            throw RuntimeError(err::DeviceIO, path);
        }
        if (n == 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(n));
        // The file may grow while it is read.
        if (static_cast<std::int64_t>(bytes.size()) > max_bytes)
            throw RuntimeError(FileTooLarge, path);
    }
    return ListReader(std::move(bytes));
}

ListReader::ListReader(std::string bytes) : data_(std::move(bytes)) {
    // Ctrl+Z ends the text of old DOS files.
    if (const auto z = data_.find('\x1a'); z != std::string::npos)
        data_.resize(z);
    // Found once, so that telling the end costs nothing however many blank lines come before it.
    content_end_ = data_.size();
    // Example: for "1,2\r\n  \r\n" content_end_ stops at 3, so `at_end` is true once "2" is read,
    // even though bytes remain.
    while (content_end_ > 0 &&
           (is_blank(data_[content_end_ - 1]) || is_line_end(data_[content_end_ - 1])))
        --content_end_;
}

bool ListReader::at_end() const {
    return pos_ >= content_end_;
}

bool ListReader::eof() const {
    return at_end();
}

// A line end is either a lone '\r', a '\n', or a "\r\n" pair counted once. Counting up to
// item_start_ gives the line where the item began, which for a quoted text spanning lines is its
// first line. Example: for "a\r\nb" with item_start_ 3, the '\r' is skipped and the '\n' counted,
// so the result is 2.
int ListReader::line_number() const {
    // Counted on from where the last call stopped: the reader only moves forward.
    const auto end = std::min(item_start_, data_.size());
    for (; counted_to_ < end; ++counted_to_) {
        const char c = data_[counted_to_];
        if (c == '\n' ||
            (c == '\r' && (counted_to_ + 1 >= data_.size() || data_[counted_to_ + 1] != '\n')))
            ++line_;
    }
    return line_;
}

void ListReader::skip_blanks() {
    while (pos_ < data_.size() && is_blank(data_[pos_]))
        ++pos_;
}

void ListReader::consume_line_end() {
    if (pos_ < data_.size() && data_[pos_] == '\r')
        ++pos_;
    if (pos_ < data_.size() && data_[pos_] == '\n')
        ++pos_;
}

// Only one comma or one line end is consumed. Any other character stays put, so "1 2" yields two
// numbers separated by the blank.
void ListReader::consume_delimiter() {
    skip_blanks();
    if (pos_ >= data_.size())
        return;
    if (data_[pos_] == ',')
        ++pos_;
    else if (is_line_end(data_[pos_]))
        consume_line_end();
}

// pos_ is at the opening quote, and the first following quote closes the text, with no escape.
// Without a closing quote the text runs to the end of the data.
std::string ListReader::quoted() {
    const auto close = data_.find('"', pos_ + 1);
    const auto end = close == std::string::npos ? data_.size() : close;
    std::string text = data_.substr(pos_ + 1, end - pos_ - 1);
    pos_ = close == std::string::npos ? data_.size() : close + 1;
    // Anything between the closing quote and the delimiter is dropped.
    while (pos_ < data_.size() && data_[pos_] != ',' && !is_line_end(data_[pos_]))
        ++pos_;
    consume_delimiter();
    return text;
}

// Once at_end is false, some content character lies ahead, so after skip_blanks data_[pos_] is in
// range. An item at a line end ("a,\r\n") comes back as "" and consumes that line end.
std::string ListReader::text() {
    refused_item_.clear();
    if (at_end())
        throw RuntimeError(err::InputPastEnd);
    skip_blanks();
    item_start_ = pos_;
    if (data_[pos_] == '"')
        return cp1252_to_utf8(quoted());
    const auto start = pos_;
    while (pos_ < data_.size() && data_[pos_] != ',' && !is_line_end(data_[pos_]))
        ++pos_;
    std::string item = data_.substr(start, pos_ - start);
    if (pos_ < data_.size()) {
        if (data_[pos_] == ',')
            ++pos_;
        else
            consume_line_end();
    }
    return cp1252_to_utf8(item);
}

// Line ends are skipped here as well, so numbers may continue on the next line. An empty item
// (",,") stops at the comma and comes back as "". A quoted token stays in the file's bytes; `word`
// converts it.
std::string ListReader::number_token() {
    refused_item_.clear();
    if (at_end())
        throw RuntimeError(err::InputPastEnd);
    while (is_blank(data_[pos_]) || is_line_end(data_[pos_]))
        ++pos_;
    item_start_ = pos_;
    if (data_[pos_] == '"')
        return quoted();
    const auto start = pos_;
    while (pos_ < data_.size() && data_[pos_] != ',' && !is_blank(data_[pos_]) &&
           !is_line_end(data_[pos_]))
        ++pos_;
    std::string token = data_.substr(start, pos_ - start);
    consume_delimiter();
    return token;
}

std::string ListReader::word() {
    return cp1252_to_utf8(number_token());
}

// The refused token is kept in UTF-8 and the same exception is rethrown unchanged.
template <typename Read> auto ListReader::keep_refused(const std::string &token, Read read) {
    try {
        return read(token);
    } catch (const RuntimeError &) {
        refused_item_ = cp1252_to_utf8(token);
        throw;
    }
}

namespace {

// An unparsable token gives TypeMismatch; an infinite or NaN value gives Overflow.
double number_of(const std::string &token) {
    const auto value = parse_number_item(token);
    if (!value)
        throw RuntimeError(err::TypeMismatch);
    if (!std::isfinite(*value))
        throw RuntimeError(err::Overflow);
    return *value;
}

} // namespace

double ListReader::number() {
    return keep_refused(number_token(), number_of);
}

// A value parsed as a double but beyond the float range, such as 1e39, gives Overflow instead of
// becoming infinite.
float ListReader::single() {
    return keep_refused(number_token(), [](const std::string &token) {
        const double v = number_of(token);
        if (std::fabs(v) > std::numeric_limits<float>::max())
            throw RuntimeError(err::Overflow);
        return static_cast<float>(v);
    });
}

std::int16_t ListReader::integer() {
    return keep_refused(number_token(),
                        [](const std::string &token) { return CInt_or_throw(number_of(token)); });
}

std::int32_t ListReader::long_number() {
    return keep_refused(number_token(),
                        [](const std::string &token) { return CLng_or_throw(number_of(token)); });
}

// Blanks are kept. After a number read from "5, x\r\n", the blank and the comma are consumed, so
// this returns " x".
std::string ListReader::line() {
    refused_item_.clear();
    if (at_end())
        throw RuntimeError(err::InputPastEnd);
    const auto start = pos_;
    item_start_ = pos_;
    while (pos_ < data_.size() && !is_line_end(data_[pos_]))
        ++pos_;
    std::string text = data_.substr(start, pos_ - start);
    consume_line_end();
    return cp1252_to_utf8(text);
}

} // namespace ohmira
