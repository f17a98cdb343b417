#pragma once
// The drawing device on an SDL renderer: the window's, or a software renderer drawing into
// memory for a headless run that wants its picture (screenshots). Textures are uploaded on
// first use, one per file, so a sheet's sprites share it; an upload goes when the last picture
// of it is let go (a file's after a scene change has released its sheet, text when no text
// shows it).
//
// When a scene starts, the pages it does not name go (SceneStarts). A window's device reads
// pages ahead (PageLoader): the pages a starting scene names are read on a worker and put on
// the device after a frame is shown, a few a frame, and held while that scene lasts. A
// headless one reads each page when it is first drawn.

#include <SDL.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/GraphicsDevice.h"

namespace engine {

class PageLoader;
class SdlTextRasterizer;

class SdlGraphicsDevice final : public GraphicsDevice {
public:
    // Takes over `renderer`; `surface`, when given, is what a software renderer draws into.
    SdlGraphicsDevice(SDL_Renderer* renderer, SDL_Surface* surface = nullptr,
                      bool readsAhead = false);
    ~SdlGraphicsDevice() override;
    SdlGraphicsDevice(const SdlGraphicsDevice&) = delete;
    SdlGraphicsDevice& operator=(const SdlGraphicsDevice&) = delete;

    [[nodiscard]] SDL_Renderer* renderer() const { return renderer_; }
    // Frees every texture and the renderer; later calls do nothing. The window calls it
    // before it closes, whoever still holds the device.
    void Shutdown();

    [[nodiscard]] bool draws() const override { return renderer_ != nullptr; }
    [[nodiscard]] PixelSize outputSize() const override;
    bool Prepare(const Texture& texture) override;
    void BeginFrame(Color clear) override;
    void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                       std::span<const int> indices) override;
    void FillRect(const Rect& area, Color color) override;
    void SetClip(const Rect* clip) override;
    [[nodiscard]] std::optional<Bitmap> ReadPixels() override;
    void Present() override;
    [[nodiscard]] TextRasterizer* text() override;
    [[nodiscard]] int drawCalls() const override { return drawCalls_; }
    [[nodiscard]] std::size_t textureBytes() const override;
    void SceneStarts(const std::vector<std::filesystem::path>& files) override;
    [[nodiscard]] float readAheadShare() const override;
    // The files whose pictures are on the device now.
    [[nodiscard]] std::vector<std::string> UploadedFiles() const;

private:
    struct PixelUpload {
        std::weak_ptr<const Texture> owner;
        SDL_Texture* native;
    };
    // A file's upload, held while any picture of that file lives (a sheet loaded again makes
    // new pictures of the same files).
    struct FileUpload {
        SDL_Texture* native = nullptr;  // null: the file could not be read (said once)
        std::vector<std::weak_ptr<const Texture>> owners;
        bool heldForScene = false;  // read ahead for the scene: kept without owners
    };

    SDL_Texture* Native(const Texture& texture);
    SDL_Texture* Upload(const Texture& texture);
    // The file's upload, made from its picture (read ahead, or read now) when there is none;
    // null while a browser still fetches it (LaterAssets).
    FileUpload* UploadFile(const std::string& path);
    SDL_Texture* FromPicture(const Bitmap& picture);
    void Free(SDL_Texture* native);
    [[nodiscard]] static std::size_t Bytes(SDL_Texture* native);
    // Puts pages read ahead on the device, up to a frame's share.
    void UploadReadAhead();
    void FreeOrphanedUploads();

    SDL_Renderer* renderer_;
    SDL_Surface* surface_;
    std::uint64_t serial_;
    std::map<std::string, FileUpload> fileUploads_;  // by file path
    std::vector<PixelUpload> pixelUploads_;
    std::unique_ptr<PageLoader> readAhead_;           // a window's device only
    std::vector<std::string> sceneFiles_;             // what the scene reads ahead
    std::vector<std::filesystem::path> comingFiles_;  // of those, what a browser still fetches
    std::unique_ptr<SdlTextRasterizer> text_;
    // The triangles a software renderer is handed, kept on whole texels (WholeTexels) and,
    // for some of them, cut in pieces (TriangleSplit).
    std::vector<Vertex> nudgedVertices_;
    std::vector<Vertex> splitVertices_;
    std::vector<int> splitIndices_;
    int drawCalls_ = 0;
    std::size_t textureBytes_ = 0;  // of every texture made and not freed, 4 a pixel
};

}  // namespace engine
