#pragma once

#include <Tolvaneer/Export.h>

#include <exception>
#include <memory>

namespace Tolvaneer {

enum class Error : int {
    Failed = -1001,             ///< Every failure that the recorder detects.
    InvalidHandle = -1002,      ///< The arrow of a handle that holds no image.
    InvalidArgument = -1003,    ///< An impossible size or stride, or an image without data.
    UnsupportedFormat = -1004,  ///< A pixel format that cannot be created or converted.
};

/// A failure and the place that reported it. The texts live as long as the exception does.
class TOLVCORE_API Exception : public virtual std::exception {
public:
    /// Copies the texts; a null text counts as empty.
    Exception(int line, const char* file, const char* function, const char* date, const char* time,
              const char* message, Error code);
    Exception(const Exception& other) noexcept;
    Exception& operator=(const Exception& other) noexcept;
    ~Exception() override;

    /// The message, followed by the code in brackets.
    const char* what() const noexcept override;

    const char* GetErrorMessage() const noexcept;
    Error GetError() const noexcept;
    int GetLineNumber() const noexcept;
    const char* GetFileName() const noexcept;
    const char* GetFunctionName() const noexcept;
    const char* GetBuildDate() const noexcept;
    const char* GetBuildTime() const noexcept;

private:
    struct Details;
    std::shared_ptr<const Details> details;  // Shared, so that a copy cannot throw.
};

}  // namespace Tolvaneer
