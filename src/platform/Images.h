#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace numbleap {

class Canvas;
class Texture;

// PNG and JPG images of the read-only assets, loaded once and kept for the run.
class Images {
public:
    Images(Canvas& canvas, std::filesystem::path assetsDir);
    Images(const Images&) = delete;
    Images& operator=(const Images&) = delete;
    ~Images();

    // The texture of the image at path, relative to the assets folder ("bg/forest.jpg"); null
    // when it cannot be read (one console line the first time).
    const Texture* load(const std::string& path);

private:
    Canvas& canvas_;
    std::filesystem::path assetsDir_;
    std::map<std::string, std::unique_ptr<Texture>> loaded_;
};

} // namespace numbleap
