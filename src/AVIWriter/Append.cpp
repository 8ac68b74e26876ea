#include <Tolvaneer/Image.h>

#include "AVIWriter/AVIWriter.h"
#include "AVIWriter/Operations.h"
#include "diagnostics/Messages.h"

namespace Tolvaneer::Video {

void AVIWriter::AVIAppend(ImagePtr image)
{
    ImagePtr AppendingImage = Image::Create();

    if (codec == Codec::H264) {
        if (!encoderHandle)
            Fail(kAVIAppend, Translate("Varnex video encoding engine has not been initialized."));
    } else {
        if (!AVIFilePointer)
            Fail(kAVIAppend, NotInitializedMessage("AVIFilePointer"));
        if (!image->GetData())
            Fail(kAVIAppend, NotInitializedMessage("Image data"));
        if (image->GetWidth() == 0 || image->GetHeight() == 0)
            Fail(kAVIAppend, UnsupportedFormatMessage("The image has no width or no height. "));
        if (frameCount > 0 && WouldPassMaximum(image))
            AVIOpenSplit();
    }

    if (image->GetPixelFormat() == PixelFormatEnums::Bgr24)
        AppendingImage = image;
    else
        AppendingImage = image->Convert(PixelFormatEnums::Bgr24, ColorProcessingAlgorithm::Default);

    switch (codec) {
    case Codec::Uncompressed:
        return AppendUncompressed(AppendingImage);
    case Codec::MotionJPEG:
        return AVIAppend_MJPEG(AppendingImage);
    case Codec::H264:
        return AVIAppend_H264(AppendingImage);
    }
}

bool AVIWriter::WouldPassMaximum(const ImagePtr& image) const
{
    constexpr double kMegabyte = 1048576.0;
    return maxFileSizeMB != 0 &&
           (bytesWritten + static_cast<double>(image->GetImageSize())) / kMegabyte > maxFileSizeMB;
}

void AVIWriter::RequireSize(const ImagePtr& image, std::uint32_t recordingWidth,
                            std::uint32_t recordingHeight)
{
    if (image->GetWidth() == recordingWidth && image->GetHeight() == recordingHeight)
        return;
    const std::string detail = Translate("Could not append image with different dimensions.");
    Fail(kAVIAppend, ImageSizeMismatchMessage(detail, recordingWidth, recordingHeight,
                                              static_cast<std::uint32_t>(image->GetWidth()),
                                              static_cast<std::uint32_t>(image->GetHeight())));
}

}  // namespace Tolvaneer::Video
