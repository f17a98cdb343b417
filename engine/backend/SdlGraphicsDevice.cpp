/*
 * Draws textured triangles and rectangles through an SDL renderer and looks after the SDL textures
 * behind the engine's Texture objects. A Texture is uploaded on its first use and bound under this
 * device's serial; textures naming the same file share one record in fileUploads_, while those
 * made from pixels each have their own in pixelUploads_. SceneStarts lets go of the files the next
 * scene does not name and queues the missing ones. Present shows the frame, frees what has no
 * owner left and then uploads some of what was read ahead. After Shutdown renderer_ is null and
 * drawing does nothing.
 */
#include "engine/backend/SdlGraphicsDevice.h"

#include <algorithm>
#include <atomic>

#include "engine/backend/PageLoader.h"
#include "engine/backend/PictureFile.h"
#include "engine/backend/SdlBitmap.h"
#include "engine/backend/SdlTextRasterizer.h"
#include "engine/platform/Log.h"
#include "engine/render/TriangleSplit.h"
#include "engine/render/WholeTexels.h"
#include "engine/resources/LaterAssets.h"

namespace engine {
namespace {

static_assert(sizeof(Rgba8) == sizeof(SDL_Color), "vertex colours go to SDL as they are");

// What the device puts on the screen's memory after a frame, of the pages read ahead: two
// battlefield-sized pages, so that a frame never waits long for the next scene's pictures.
constexpr std::size_t kReadAheadBytesAFrame = 2 * 1924 * 1084 * 4;

// Serials start at 1 and are not used again in a run, so a texture still bound by a device that is
// gone is not mistaken for one of a later device, even at the same address.
std::uint64_t NextDeviceSerial() {
    static std::atomic<std::uint64_t> serial{0};
    return ++serial;
}

SDL_Color ToSdl(Color c) {
    Rgba8 v = Rgba8::From(c);
    return {v.r, v.g, v.b, v.a};
}

}  // namespace

SdlGraphicsDevice::SdlGraphicsDevice(SDL_Renderer* renderer, SDL_Surface* surface, bool readsAhead)
    : renderer_(renderer),
      surface_(surface),
      serial_(NextDeviceSerial()),
      text_(std::make_unique<SdlTextRasterizer>()) {
    // This mode is for FillRect, which would otherwise overwrite instead of blending translucent
    // colours; textures get their own in FromPicture.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (readsAhead) readAhead_ = std::make_unique<PageLoader>();
}

SdlGraphicsDevice::~SdlGraphicsDevice() {
    Shutdown();
}

// Can be called more than once: a null renderer_ marks it as done, and the destructor relies on
// that. The order matters. The loader goes first, which joins its worker; textures go before the
// renderer that owns them, and the surface goes after the renderer that draws into it.
void SdlGraphicsDevice::Shutdown() {
    if (!renderer_) return;
    readAhead_.reset();
    for (auto& [path, upload] : fileUploads_) {
        if (upload.native) Free(upload.native);
    }
    fileUploads_.clear();
    for (PixelUpload& upload : pixelUploads_)
        Free(upload.native);
    pixelUploads_.clear();
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = nullptr;
    text_.reset();
}

PixelSize SdlGraphicsDevice::outputSize() const {
    PixelSize size;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &size.width, &size.height);
    return size;
}

void SdlGraphicsDevice::BeginFrame(Color clear) {
    drawCalls_ = 0;
    if (!renderer_) return;
    // A clip left over from the last frame would cut the drawing of this one.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_Color c = ToSdl(clear);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
}

// Uploads the texture now, so that its first draw does not have to. False also for a page that is
// still being fetched.
bool SdlGraphicsDevice::Prepare(const Texture& texture) {
    return renderer_ && Native(texture) != nullptr;
}

SDL_Texture* SdlGraphicsDevice::Native(const Texture& texture) {
    if (void* native = texture.NativeFor(serial_)) return static_cast<SDL_Texture*>(native);
    return Upload(texture);
}

SDL_Texture* SdlGraphicsDevice::Upload(const Texture& texture) {
    SDL_Texture* native = nullptr;
    if (const Bitmap* pixels = texture.pixels()) {
        native = FromPicture(*pixels);
        // Only a weak reference is kept, so the upload does not keep the texture alive. The
        // texture must be owned by a shared_ptr: for any other, weak_from_this is expired from the
        // start and the next Present would free a picture still in use.
        if (native) pixelUploads_.push_back({texture.weak_from_this(), native});
    } else {
        if (FileUpload* upload = UploadFile(texture.file().string())) {
            native = upload->native;
            // Each texture of this file is listed, because SceneStarts must unbind them all before
            // the shared picture is freed.
            if (native) upload->owners.push_back(texture.weak_from_this());
        }
    }
    int w = 0, h = 0;
    if (native) SDL_QueryTexture(native, nullptr, nullptr, &w, &h);
    // Done on failure too, with null and a size of 0 by 0. Native comes back here as long as it
    // gets null from the texture, and UploadFile then finds the record or tries again.
    texture.Bind(serial_, native, w, h);
    return native;
}

// Null means the file is still on its way and nothing was recorded. A record whose native is null
// means it was tried and failed; it stays until a scene starts that does not name the file, or
// until Shutdown.
SdlGraphicsDevice::FileUpload* SdlGraphicsDevice::UploadFile(const std::string& path) {
    auto it = fileUploads_.find(path);
    if (it != fileUploads_.end()) return &it->second;
    // A page a browser still fetches: nothing is drawn of it until it is there.
    if (LaterAssets::IsComing(path)) return nullptr;
    PageLoader::Result read;
    if (readAhead_) {
        // May hold up the frame: it waits for a read under way or reads the file here. It also
        // takes the file off the queue, so the worker does not read it a second time.
        read = readAhead_->Take(path);
    } else {
        read.picture = PictureFile::Read(path, &read.error);
    }
    FileUpload upload;
    if (read.picture) upload.native = FromPicture(*read.picture);
    if (!upload.native) {
        // When the bitmap is there, the upload failed and SDL knows why; otherwise the reader
        // does.
        Log::Error("cannot load the picture ", path, ": ",
                   read.picture ? SDL_GetError() : read.error);
    }
    // A failed file is remembered too, so that it is reported once, not every frame.
    return &fileUploads_.emplace(path, std::move(upload)).first->second;
}

// The surface borrows the bitmap's pixels and SDL copies them into the texture, so both can go
// afterwards. Textures are made here and destroyed in Free, which keeps textureBytes_ in step.
SDL_Texture* SdlGraphicsDevice::FromPicture(const Bitmap& picture) {
    SDL_Surface* surface = SdlBitmap::Wrap(picture);
    if (!surface) return nullptr;
    SDL_Texture* native = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (native) {
        SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(native, SDL_ScaleModeLinear);
        textureBytes_ += Bytes(native);
    }
    return native;
}

void SdlGraphicsDevice::SceneStarts(const std::vector<std::filesystem::path>& files) {
    if (!renderer_) return;
    sceneFiles_.clear();
    for (const std::filesystem::path& file : files)
        sceneFiles_.push_back(file.string());
    auto named = [&](const std::string& path) {
        return std::find(sceneFiles_.begin(), sceneFiles_.end(), path) != sceneFiles_.end();
    };
    for (auto it = fileUploads_.begin(); it != fileUploads_.end();) {
        if (named(it->first)) {
            // A page both scenes use stays on the screen's memory. The hold keeps it there while
            // no texture of the new scene has claimed it yet; without read-ahead it lives only as
            // long as its owners.
            it->second.heldForScene = readAhead_ != nullptr;
            ++it;
            continue;
        }
        // Textures can outlive their scene. One left bound would go on handing out the pointer
        // destroyed just below.
        for (const std::weak_ptr<const Texture>& owner : it->second.owners) {
            if (std::shared_ptr<const Texture> texture = owner.lock()) texture->Unbind(serial_);
        }
        if (it->second.native) Free(it->second.native);
        it = fileUploads_.erase(it);
    }
    if (!readAhead_) {
        sceneFiles_.clear();  // nothing to wait for: each page is read as it is drawn
        return;
    }
    // What the last scene still wanted is forgotten before the new list goes in, so its pages do
    // not delay this scene's.
    readAhead_->Drop();
    comingFiles_.clear();
    std::vector<std::filesystem::path> toRead;
    for (const std::filesystem::path& file : files) {
        if (!fileUploads_.count(file.string())) toRead.push_back(file);
    }
    readAhead_->Queue(toRead);
}

// The part of the scene's files that have a record: 3 of 4 give 0.75. A failed picture counts as
// there, since its record exists too. With nothing to wait for the answer is 1, which also avoids
// dividing by zero.
float SdlGraphicsDevice::readAheadShare() const {
    if (sceneFiles_.empty()) return 1.0f;
    std::size_t there = 0;
    for (const std::string& file : sceneFiles_)
        there += fileUploads_.count(file);
    return static_cast<float>(there) / static_cast<float>(sceneFiles_.size());
}

// Runs on the frame thread, after the frame is shown. Files that have finished arriving are queued
// again, then finished reads are uploaded one after another until the frame's share of bytes is
// used up.
void SdlGraphicsDevice::UploadReadAhead() {
    if (!readAhead_) return;
    if (!comingFiles_.empty()) {
        std::vector<std::filesystem::path> arrived;
        std::erase_if(comingFiles_, [&](const std::filesystem::path& file) {
            if (LaterAssets::IsComing(file)) return false;
            arrived.push_back(file);
            return true;
        });
        if (!arrived.empty()) readAhead_->Queue(arrived);
    }
    // With a worker this does nothing; without one it is where the frame's single read happens.
    readAhead_->Pump();
    std::size_t bytes = 0;
    // Tested before each picture, so the last one may go past the limit. Two pages of 1924 by 1084
    // come to 16,684,928 bytes, exactly the limit, and a third waits for the next frame.
    while (bytes < kReadAheadBytesAFrame) {
        auto ready = readAhead_->TakeReady(1);
        if (ready.empty()) break;
        auto& [file, read] = ready.front();
        const std::string path = file.string();
        // The existing record is kept, as textures may be bound to its picture; the second copy is
        // thrown away and costs nothing of the frame's share.
        if (fileUploads_.count(path)) continue;  // drawn before its turn came
        // Not recorded as failed, or the page would stay blank for the rest of the scene.
        if (!read.picture && LaterAssets::IsComing(path)) {
            comingFiles_.push_back(file);  // read ahead again once it is there
            continue;
        }
        FileUpload upload;
        if (read.picture) {
            upload.native = FromPicture(*read.picture);
            bytes += read.picture->rgba.size();
        }
        if (!upload.native) {
            Log::Error("cannot load the picture ", path, ": ",
                       read.picture ? SDL_GetError() : read.error);
        }
        upload.heldForScene =
            std::find(sceneFiles_.begin(), sceneFiles_.end(), path) != sceneFiles_.end();
        fileUploads_.emplace(path, std::move(upload));
    }
}

void SdlGraphicsDevice::DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                                      std::span<const int> indices) {
    if (!renderer_ || vertices.empty()) return;
    SDL_Texture* native = nullptr;
    if (texture) {
        native = Native(*texture);
        // Skips the draw when the picture is missing or not there yet; a null texture given to SDL
        // would draw the triangles in plain colour instead.
        if (!native) return;
    }
    // surface_ is set only when drawing in software. The caller's vertices are const, so a copy is
    // nudged; it is a member and keeps its memory between calls.
    if (surface_ && texture) {
        // The software renderer copies upright rectangles texel by texel (WholeTexels).
        nudgedVertices_.assign(vertices.begin(), vertices.end());
        WholeTexels::Apply(nudgedVertices_, indices, texture->width(), texture->height());
        vertices = nudgedVertices_;
    }
    // The software renderer takes large turned triangles in pieces (see TriangleSplit).
    if (surface_ && texture &&
        TriangleSplit::Split(vertices, indices, texture->width(), texture->height(), splitVertices_,
                             splitIndices_)) {
        // Split worked on the nudged vertices, so this step has to stay after the one above. Both
        // spans change together, because the new indices count into the new vertices.
        vertices = splitVertices_;
        indices = splitIndices_;
    }
    const Vertex* v = vertices.data();
    constexpr int stride = sizeof(Vertex);
    // SDL reads positions, colours and texture coordinates straight out of the Vertex array,
    // stepping by its size. Position and uv must therefore each stay two floats in a row, and the
    // colour four bytes in SDL's order.
    SDL_RenderGeometryRaw(renderer_, native, &v->position.x, stride,
                          reinterpret_cast<const SDL_Color*>(&v->color), stride, &v->uv.x, stride,
                          static_cast<int>(vertices.size()), indices.data(),
                          static_cast<int>(indices.size()), sizeof(int));
    ++drawCalls_;
}

void SdlGraphicsDevice::FillRect(const Rect& area, Color color) {
    if (!renderer_) return;
    SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_FRect r{area.x, area.y, area.w, area.h};
    SDL_RenderFillRectF(renderer_, &r);
    ++drawCalls_;
}

// Null lifts the clip altogether, while an empty rectangle hides everything; the two must not be
// confused.
void SdlGraphicsDevice::SetClip(const Rect* clip) {
    if (!renderer_) return;
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    Rect r = clip->Rounded();
    SDL_Rect sdl{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w),
                 static_cast<int>(r.h)};
    // SDL treats an empty clip as "no clip"; a one-pixel clip off the output hides instead.
    if (sdl.w <= 0 || sdl.h <= 0) sdl = {-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer_, &sdl);
}

std::optional<Bitmap> SdlGraphicsDevice::ReadPixels() {
    if (!renderer_) return std::nullopt;
    PixelSize size = outputSize();
    if (size.width <= 0 || size.height <= 0) return std::nullopt;
    Bitmap image(size.width, size.height);
    // RGBA32 names the order of the bytes in memory, whatever the processor, which suits Bitmap.
    // Rows follow each other without gaps: 1280 pixels take 5120 bytes.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(),
                             size.width * 4) != 0) {
        Log::Error("cannot read the frame back: ", SDL_GetError());
        return std::nullopt;
    }
    return image;
}

void SdlGraphicsDevice::Present() {
    if (!renderer_) return;
    SDL_RenderPresent(renderer_);
    FreeOrphanedUploads();
    // After the frame is shown, so that no frame waits for pictures it does not draw.
    UploadReadAhead();
}

void SdlGraphicsDevice::FreeOrphanedUploads() {
    // Pictures made from pixels have a single owner and cannot be loaded again from a file, so
    // they go as soon as that owner is gone.
    std::erase_if(pixelUploads_, [this](const PixelUpload& upload) {
        if (!upload.owner.expired()) return false;
        Free(upload.native);
        return true;
    });
    for (auto it = fileUploads_.begin(); it != fileUploads_.end();) {
        FileUpload& upload = it->second;
        std::erase_if(upload.owners, [](const auto& owner) { return owner.expired(); });
        // A record without a picture is passed over on purpose: erasing it would have the failed
        // file read and reported again at the next draw.
        if (upload.native && upload.owners.empty() && !upload.heldForScene) {
            Free(upload.native);
            it = fileUploads_.erase(it);
        } else {
            ++it;
        }
    }
}

std::vector<std::string> SdlGraphicsDevice::UploadedFiles() const {
    std::vector<std::string> files;
    for (const auto& [path, upload] : fileUploads_) {
        if (upload.native) files.push_back(path);
    }
    return files;
}

std::size_t SdlGraphicsDevice::textureBytes() const {
    return textureBytes_;
}

void SdlGraphicsDevice::Free(SDL_Texture* native) {
    // Measured before the texture is destroyed, and with the same sum FromPicture added, so the
    // total returns to where it was.
    textureBytes_ -= Bytes(native);
    SDL_DestroyTexture(native);
}

// Counts four bytes a texel whatever format SDL chose: 1924 by 1084 gives 8,342,464.
std::size_t SdlGraphicsDevice::Bytes(SDL_Texture* native) {
    int w = 0, h = 0;
    SDL_QueryTexture(native, nullptr, nullptr, &w, &h);
    return static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
}

TextRasterizer* SdlGraphicsDevice::text() {
    return renderer_ ? text_.get() : nullptr;
}

}  // namespace engine
