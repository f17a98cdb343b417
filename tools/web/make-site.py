#!/usr/bin/python3
"""Lays out the web page in SITE: our index.html, the service worker that keeps the page
playable offline, and the game's assets packed for the browser (mounted at /assets) in three
packs, each a .data and its .js:
  - assets: what the menu needs (the designer data, the font, the sounds, every sheet's
    table, the rigs, the pictures the menu draws and those of the popups it may open), which
    the page loads before the game starts;
  - assets-pictures: every other picture (the map's, the armory's, the battle's), and
  - assets-music: the music, both loaded once the first frame is on the screen, in that
    order; the game waits for a file of them where it wants it (later.txt in the first pack
    lists them, engine/resources/LaterAssets.h).
A phone downloads the first pack before the first frame, so the packs are made small where
no player can tell:
  - the font keeps only the characters the game's texts use (megabytes -> kilobytes);
  - sound effects go as OGG Vorbis beside the name the game asks for (the game takes
    sounds/<name>.ogg where no .wav is);
  - atlas pages (QOI on the desktop) become PNGs through a palette quantiser without
    dithering: the flat cartoon art has far fewer than 256 colours per page; a page it
    cannot keep faithful stays a full-colour PNG; the sheets' tables name the PNGs, and
    zopflipng packs each tighter without changing a pixel;
  - the music is synthesised again from its recipes at a lower Vorbis quality (a phone's
    speaker plays it), never encoded twice.

The asset pack is rebuilt only when an asset or a text changed; the page files and the
service worker's version follow every build, so a new build replaces what a browser kept.
The page shows the game's version (--version, the project's one version number) on its
loading cover.
Runs with Debian's python3, which has fontTools."""

import argparse
from collections import namedtuple
import hashlib
import json
import os
import shutil
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

# What the desktop asset tree holds that the game never loads (the build's own files and
# the artists' contact sheet).
SKIPPED_NAMES = {"CMakeFiles", "cmake_install.cmake", "CTestTestfile.cmake", "Makefile",
                 "contact-sheet.png"}
SKIPPED_SUFFIXES = {".stamp", ".cmake", ".ninja", ".log"}
FONT_SUFFIXES = {".ttf", ".ttc", ".otf"}
# Where the game's texts live: its code and its designer data.
TEXT_FOLDERS = ["app", "engine", "game", "assets/data"]
TEXT_SUFFIXES = {".cpp", ".h", ".json", ".txt"}
# Always in the font: what a number, a name or a typed line may show.
ALWAYS = "".join(chr(c) for c in range(0x20, 0x7F)) + (
    "，。！？：；、“”‘’（）《》【】…—～·￥％＋－×÷＝／０１２３４５６７８９"
    "①②③④⑤⑥⑦⑧⑨⑩★☆♥→←↑↓°")
PAGE_FILES = ["index.html", "manifest.webmanifest", "icon.svg"]
# The packs, in the order the page loads them, and the scene the first one holds the pictures of.
PACKS = ["assets", "assets-pictures", "assets-music"]
FIRST_SCENE = "Menu"
LATER_LIST = "later.txt"
# The quantiser's least and aimed-at quality for a page, and the Vorbis qualities of the
# music and of the sound effects (short and loud: a phone's speaker plays them).
PAGE_QUALITY = "85-100"
MUSIC_QUALITY = "-0.1"
EFFECT_QUALITY = "1"
# Where index.html shows the version.
VERSION_MARK = "__LASTLINE_GAME_VERSION__"


# The desktop tree's programs make-site runs, and the music's recipes.
Tools = namedtuple("Tools", "atlas synth music_recipes")


def log(text):
    print("make-site: " + text, flush=True)


def asset_files(assets: Path):
    for root, dirs, files in os.walk(assets):
        dirs[:] = sorted(d for d in dirs if d not in SKIPPED_NAMES)
        for name in sorted(files):
            path = Path(root) / name
            if name in SKIPPED_NAMES or path.suffix in SKIPPED_SUFFIXES:
                continue
            yield path


def game_characters(source: Path, assets: Path) -> str:
    chars = set(ALWAYS)
    candidates = []
    for folder in TEXT_FOLDERS:
        base = source / folder
        if base.is_dir():
            candidates += [p for p in base.rglob("*") if p.suffix in TEXT_SUFFIXES]
    candidates += [p for p in asset_files(assets) if p.suffix == ".json"]
    for path in candidates:
        try:
            text = path.read_text(encoding="utf-8")
        except (OSError, UnicodeDecodeError) as error:
            sys.exit(f"make-site: cannot read the texts of {path}: {error}")
        chars.update(ch for ch in text if ord(ch) >= 0x80 and ch.isprintable())
    return "".join(sorted(chars))


def fingerprint(files, assets: Path, extra: str) -> str:
    digest = hashlib.sha256(extra.encode("utf-8"))
    for path in files:
        stat = path.stat()
        digest.update(f"{path.relative_to(assets)}\0{stat.st_size}\0{stat.st_mtime_ns}\n".encode())
    return digest.hexdigest()


def subset_font(font: Path, target: Path, chars: str, work: Path):
    text_file = work / "font-characters.txt"
    text_file.write_text(chars, encoding="utf-8")
    command = [sys.executable, "-m", "fontTools.subset", str(font), f"--text-file={text_file}",
               f"--output-file={target}", "--layout-features=*", "--no-hinting",
               "--name-IDs=*", "--name-languages=*", "--notdef-outline"]
    if font.suffix == ".ttc":
        command.append("--font-number=0")
    result = subprocess.run(command, capture_output=True, text=True)
    if result.returncode != 0:
        sys.exit(f"make-site: cutting down the font {font} failed: {result.stderr.strip()}")


def encode_sound(wav: Path, target: Path):
    ogg = target.with_suffix(".ogg")
    result = subprocess.run(["oggenc", "-Q", "-q", EFFECT_QUALITY, "-o", str(ogg), str(wav)],
                            capture_output=True, text=True)
    if result.returncode != 0:
        sys.exit(f"make-site: encoding the sound {wav} failed: {result.stderr.strip()}")


def quantise_page(page: Path, target: Path, atlas_tool: Path, work: Path):
    png = page
    if page.suffix == ".qoi":
        png = work / "pages" / (page.stem + ".png")
        png.parent.mkdir(parents=True, exist_ok=True)
        result = subprocess.run([str(atlas_tool), "png", str(page), str(png)],
                                capture_output=True, text=True)
        if result.returncode != 0:
            sys.exit(f"make-site: turning the atlas page {page} into a PNG failed: "
                     f"{result.stderr.strip()}")
    # pngquant refuses (exit 98 or 99) when the page would grow or lose too much: keep it.
    result = subprocess.run(["pngquant", f"--quality={PAGE_QUALITY}", "--nofs", "--speed", "1",
                             "--strip", "--skip-if-larger", "--output", str(target), str(png)],
                            capture_output=True, text=True)
    if result.returncode in (98, 99):
        shutil.copy2(png, target)
    elif result.returncode != 0:
        sys.exit(f"make-site: quantising the atlas page {png} failed: {result.stderr.strip()}")
    packed = target.with_name(target.name + ".zopfli")
    result = subprocess.run(["zopflipng", "-y", "--keepchunks=PLTE,tRNS", str(target), str(packed)],
                            capture_output=True, text=True)
    if result.returncode != 0:
        sys.exit(f"make-site: packing the atlas page {target} failed: {result.stderr.strip()}")
    if packed.stat().st_size < target.stat().st_size:
        packed.replace(target)
    else:
        packed.unlink()


def synthesise_music(track: Path, target: Path, tools):
    recipe = tools.music_recipes / (track.stem + ".snd")
    if not recipe.is_file():
        shutil.copy2(track, target)
        return
    result = subprocess.run([str(tools.synth), "music", str(recipe), str(target), MUSIC_QUALITY],
                            capture_output=True, text=True)
    if result.returncode != 0:
        sys.exit(f"make-site: synthesising the music {recipe} failed: {result.stderr.strip()}")


def rename_pages(sheet: Path, target: Path):
    """A sheet's table, naming the web's PNG pages in place of the desktop's QOI ones."""
    doc = json.loads(sheet.read_text(encoding="utf-8"))
    if isinstance(doc, dict) and isinstance(doc.get("pages"), list):
        for i, page in enumerate(doc["pages"]):
            if isinstance(page, dict) and str(page.get("file", "")).endswith(".qoi"):
                page["file"] = page["file"][:-4] + ".png"
            elif isinstance(page, str) and page.endswith(".qoi"):
                doc["pages"][i] = page[:-4] + ".png"
    target.write_text(json.dumps(doc, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")


def stage_one(path: Path, target: Path, chars: str, work: Path, tools):
    """Puts one asset in the stage; returns (source bytes, staged bytes, kind)."""
    target.parent.mkdir(parents=True, exist_ok=True)
    kind = "other"
    if path.suffix in FONT_SUFFIXES:
        # Same name as on the desktop, so the game opens it the same way; FreeType reads a
        # single font where a collection was.
        subset_font(path, target, chars, work)
        kind = "font"
    elif path.suffix == ".wav" and path.parent.name == "sounds":
        encode_sound(path, target)
        target = target.with_suffix(".ogg")
        kind = "sounds"
    elif path.suffix in (".png", ".qoi") and path.parent.name == "atlases":
        target = target.with_suffix(".png")
        quantise_page(path, target, tools.atlas, work)
        kind = "atlases"
    elif path.suffix == ".ogg" and path.parent.name == "music":
        synthesise_music(path, target, tools)
        kind = "music"
    elif path.suffix == ".json" and path.parent.name == "atlases" and path.name != "index.json":
        rename_pages(path, target)
    else:
        shutil.copy2(path, target)
    return path.stat().st_size, target.stat().st_size, kind


def stage_assets(assets: Path, stage: Path, chars: str, work: Path, tools):
    if stage.exists():
        shutil.rmtree(stage)
    files = list(asset_files(assets))
    with ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        results = list(pool.map(
            lambda p: stage_one(p, stage / p.relative_to(assets), chars, work, tools), files))
    totals = {}
    for before, after, kind in results:
        old, new = totals.get(kind, (0, 0))
        totals[kind] = (old + before, new + after)
    for kind, (before, after) in sorted(totals.items()):
        log(f"{kind}: {before} -> {after} bytes")
    log(f"font characters: {len(chars)}")


def first_pages(stage: Path):
    """The pages the first pack holds: those the first scene draws, and those no scene reads
    ahead (a popup's) of the sheets that draw in the first scene."""
    first = set()
    for sheet in sorted((stage / "atlases").glob("*.json")):
        if sheet.name == "index.json":
            continue
        pages = json.loads(sheet.read_text(encoding="utf-8")).get("pages", [])
        pages = [p if isinstance(p, dict) else {"file": p} for p in pages]
        if not any(FIRST_SCENE in p.get("scenes", []) for p in pages):
            continue
        for page in pages:
            scenes = page.get("scenes", [])
            if FIRST_SCENE in scenes or not scenes:
                first.add(Path("atlases") / page["file"])
    return first


def split_packs(stage: Path, work: Path):
    """Moves the staged files into one folder a pack; writes the first pack's later.txt."""
    folders = {name: work / ("pack-" + name) for name in PACKS}
    for folder in folders.values():
        if folder.exists():
            shutil.rmtree(folder)
    first = first_pages(stage)
    later = []
    for path in sorted(p for p in stage.rglob("*") if p.is_file()):
        relative = path.relative_to(stage)
        if relative.parts[0] == "music":
            pack_name = "assets-music"
        elif relative.parts[0] == "atlases" and path.suffix == ".png" and relative not in first:
            pack_name = "assets-pictures"
        else:
            pack_name = "assets"
        if pack_name != "assets":
            later.append(relative.as_posix())
        target = folders[pack_name] / relative
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copy2(path, target)
    folders["assets"].mkdir(parents=True, exist_ok=True)
    (folders["assets"] / LATER_LIST).write_text("".join(line + "\n" for line in later))
    return folders


def pack(folders, site: Path, packager: Path):
    for name, folder in folders.items():
        folder.mkdir(parents=True, exist_ok=True)
        command = [sys.executable, str(packager), str(site / f"{name}.data"),
                   "--preload", f"{folder}@/assets", f"--js-output={site / (name + '.js')}"]
        result = subprocess.run(command, capture_output=True, text=True)
        if result.returncode != 0:
            sys.exit(f"make-site: packing the assets ({name}) failed: {result.stderr.strip()}")
        size = (site / f"{name}.data").stat().st_size
        log(f"{name}.data: {sum(1 for p in folder.rglob('*') if p.is_file())} files, {size} bytes")


def file_digest(path: Path) -> str:
    digest = hashlib.sha256()
    with path.open("rb") as f:
        for block in iter(lambda: f.read(1 << 20), b""):
            digest.update(block)
    return digest.hexdigest()


def copy_page_files(source: Path, site: Path, version: str):
    for name in PAGE_FILES:
        shutil.copy2(source / "app/web" / name, site / name)
    page = source / "app/web/index.html"
    text = page.read_text(encoding="utf-8")
    if VERSION_MARK not in text:
        sys.exit(f"make-site: {page} has no {VERSION_MARK} to show the version in")
    (site / "index.html").write_text(text.replace(VERSION_MARK, version), encoding="utf-8")


def gzip_beside(site: Path, names):
    """<name>.gz beside each of the big files, which tools/web/serve.py (as a web host would)
    sends to a browser that takes gzip. zopfli writes them: gzip that any browser reads, some
    4 % smaller than gzip -9 makes it, the files packed in parallel."""
    def one(name):
        source = site / name
        target = site / (name + ".gz")
        if target.is_file() and target.stat().st_mtime_ns >= source.stat().st_mtime_ns:
            return
        packed = target.with_name(target.name + ".new")
        with packed.open("wb") as out:
            result = subprocess.run(["zopfli", "--i5", "-c", str(source)], stdout=out,
                                    stderr=subprocess.PIPE, text=False)
        if result.returncode != 0:
            packed.unlink()
            sys.exit(f"make-site: gzipping {source} failed: {result.stderr.decode().strip()}")
        packed.replace(target)

    with ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        list(pool.map(one, names))


def write_service_worker(source: Path, site: Path, files):
    version = hashlib.sha256()
    for name in files:
        version.update(f"{name}\0{file_digest(site / name)}\n".encode())
    template = (source / "app/web/sw.js").read_text(encoding="utf-8")
    text = (template.replace("__LASTLINE_VERSION__", version.hexdigest()[:16])
            .replace("__LASTLINE_FILES__", json.dumps(["./"] + files)))
    (site / "sw.js").write_text(text, encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source", type=Path, required=True, help="the repository")
    parser.add_argument("--assets", type=Path, required=True, help="the desktop build's assets")
    parser.add_argument("--site", type=Path, required=True, help="the folder that is served")
    parser.add_argument("--work", type=Path, required=True, help="scratch space in the build tree")
    parser.add_argument("--packager", type=Path, required=True, help="emscripten's file_packager.py")
    parser.add_argument("--version", required=True, help="the game's version, as --version says it")
    parser.add_argument("--atlas-tool", type=Path, required=True,
                        help="the desktop tree's lastline_atlas (QOI pages to PNG)")
    parser.add_argument("--synth-tool", type=Path, required=True,
                        help="the desktop tree's lastline_synth (the music again)")
    args = parser.parse_args()

    if not args.assets.is_dir():
        sys.exit(f"make-site: no assets in {args.assets} (build the desktop tree's assets first: "
                 "cmake --build build --target lastline_assets)")
    for program in ("lastline.js", "lastline.wasm"):
        if not (args.site / program).is_file():
            sys.exit(f"make-site: {args.site / program} is missing (build the lastline target)")
    args.work.mkdir(parents=True, exist_ok=True)

    files = list(asset_files(args.assets))
    chars = game_characters(args.source, args.assets)
    current = fingerprint(files, args.assets, chars + PAGE_QUALITY + MUSIC_QUALITY + EFFECT_QUALITY)
    stamp = args.work / "assets.fingerprint"
    packed = all((args.site / (name + suffix)).is_file() for name in PACKS for suffix in (".data", ".js"))
    if not packed or not stamp.is_file() or stamp.read_text() != current:
        stage = args.work / "assets"
        tools = Tools(args.atlas_tool, args.synth_tool, args.source / "assets/sound/music")
        stage_assets(args.assets, stage, chars, args.work, tools)
        pack(split_packs(stage, args.work), args.site, args.packager)
        stamp.write_text(current)
        log(f"packed {len(files)} asset files")

    copy_page_files(args.source, args.site, args.version)
    program = ["lastline.js", "lastline.wasm"] + [name + suffix for name in PACKS
                                                  for suffix in (".js", ".data")]
    gzip_beside(args.site, program)
    write_service_worker(args.source, args.site, PAGE_FILES + program)


if __name__ == "__main__":
    main()
