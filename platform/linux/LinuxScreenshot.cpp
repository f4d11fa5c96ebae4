// The headless screenshot.
#include "platform/linux/LinuxScreenshot.h"

#include "draw/png_writer.h"
#include "draw/viewport.h"
#include "platform/linux/LinuxParkView.h"

bool HeadlessScreenshotWrite(const char* path, int32_t width, int32_t height)
{
    LinuxParkView view(width, height, false);
    const DrawTarget* target = view.Render();
    return target != nullptr && PngWriteTarget(path, *target, view.GetRenderTarget()->palette, "Quarnby");
}
