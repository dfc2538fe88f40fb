#pragma once
// Failures of the window class library. Every one derives from Exception, so a
// caller that must survive any failure of a step catches that one type.
#include <stdexcept>
#include <string>

#include <scrivet/platform/base/export.h>

namespace scrivet {

class SCRIVET_API Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
};

// A text that does not read as the number asked for.
class SCRIVET_API EConvertError : public Exception {
public:
    using Exception::Exception;
};

// A file that cannot be opened or read.
class SCRIVET_API EFOpenError : public Exception {
public:
    using Exception::Exception;
};

// A file that opens but does not hold a graphic of the kind its name says.
class SCRIVET_API EInvalidGraphic : public Exception {
public:
    using Exception::Exception;
};

// A font property the font facility cannot hold.
class SCRIVET_API EFontError : public Exception {
public:
    using Exception::Exception;
};

// An index outside a list.
class SCRIVET_API EListError : public Exception {
public:
    using Exception::Exception;
};

// A grid asked to do what its counts do not allow.
class SCRIVET_API EInvalidGridOperation : public Exception {
public:
    using Exception::Exception;
};

}  // namespace scrivet
