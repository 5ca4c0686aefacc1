#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Application;
class GraphicsDevice;
class RenderTarget;
class Renderer;
class UiRenderer;
class ViewCamera;
struct Camera;

/// The project's named layers. An object sits on a layer by index and a camera sees the layers of
/// its mask; code that needs a layer of its own finds it by name here.
class LayerNames {
public:
    static constexpr int Count = 32;

    /// The project's table: "Default" at 0 and "RenderTexture" at 8.
    LayerNames();
    /// The index of the layer, or -1 when the project has none of that name.
    [[nodiscard]] int NameToLayer(std::string_view name) const;
    [[nodiscard]] const std::string& LayerToName(int index) const;
    /// Names a layer, or frees it with an empty name; indices outside 0 to 31 are refused.
    void Assign(int index, std::string name);

    [[nodiscard]] static LayerNames& Of(Application& app);

private:
    std::vector<std::string> names;
};

/// Draws what a camera sees into a render target when asked, outside the frame's own drawing: the
/// world's models on the camera's layers, then the world-space canvases on those layers and the
/// camera canvases of this camera, laid out over the target. A camera that is switched off is still
/// drawn this way. The host installs one as a service while there is a graphics device.
class CameraCapture {
public:
    CameraCapture(Application& app, GraphicsDevice& device);
    ~CameraCapture();
    CameraCapture(const CameraCapture&) = delete;
    CameraCapture& operator=(const CameraCapture&) = delete;

    [[nodiscard]] GraphicsDevice& Device() const { return device; }
    /// Draws once into `target` and leaves the window bound again.
    void Render(const ViewCamera& camera, const RenderTarget& target);

private:
    void DrawCanvases(const ViewCamera& viewCamera, const Camera& camera, const RenderTarget& target);

    Application& app;
    GraphicsDevice& device;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<UiRenderer> screens; // made for the first canvas drawn
};

} // namespace Engine
