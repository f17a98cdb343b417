// Save and load of a full player record (all guns, defences, supports and upgrades, 45 levels
// of stars), against an `openssl enc` process doing the same cipher work (its figure includes
// starting the process), and the start-up read of all designer data. Figures only; nothing is
// asserted, but a run whose work failed says so instead of timing it.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <variant>

#include "engine/platform/AtomicFile.h"
#include "game/content/DesignerData.h"
#include "game/progress/PlayerDataXml.h"
#include "game/progress/SaveCipher.h"
#include "game/progress/SaveFile.h"

extern char** environ;

namespace {

using namespace game;
using E = Kinds;
namespace fs = std::filesystem;

PlayerData FullRecord() {
    PlayerData p;
    for (int i = 0; i < 45; ++i)
        p.LIST_STAR.push_back(3);
    for (int w = 0; w < EnumCount<E::WEAPON>(); ++w) {
        auto s = std::make_shared<GunData::Saved>();
        s->eWeapon = static_cast<E::WEAPON>(w);
        s->iCurrentAmmo = 500;
        p.LIST_WEAPON.push_back(s);
    }
    for (int d = 0; d < EnumCount<E::DEFENSE>(); ++d) {
        auto s = std::make_shared<DefenseData::Saved>();
        s->eDefense = static_cast<E::DEFENSE>(d);
        p.LIST_DEFENSE.push_back(s);
    }
    for (int u = 0; u < EnumCount<E::KIND_OF_UPGRADE>(); ++u) {
        auto s = std::make_shared<UpgradeData::Saved>();
        s->eUpgrade = static_cast<E::KIND_OF_UPGRADE>(u);
        p.LIST_UPGRADE.push_back(s);
    }
    for (int k = 0; k < EnumCount<E::SUPPORT>(); ++k) {
        auto s = std::make_shared<SupportData::Saved>();
        s->eSupport = static_cast<E::SUPPORT>(k);
        p.LIST_SUPPORT.push_back(s);
    }
    return p;
}

fs::path Scratch() {
    std::error_code ec;
    fs::path dir = fs::temp_directory_path(ec) / "lastline-save-bench";
    fs::create_directories(dir, ec);
    return dir;
}

std::string KeyHex() {
    std::string hex;
    char byte[3];
    for (char c : SaveCipher::kDefaultKey.substr(0, SaveCipher::kKeyBytes)) {
        std::snprintf(byte, sizeof byte, "%02x", static_cast<unsigned char>(c));
        hex += byte;
    }
    return hex;
}

// One `openssl enc` process over `in`; false when it could not run.
bool RunOpenssl(bool decrypt, const fs::path& in, const fs::path& out) {
    std::string key = KeyHex(), inPath = in.string(), outPath = out.string();
    std::vector<std::string> args = {"openssl", "enc", "-aes-128-ecb", "-K",   key,    "-base64",
                                     "-A",      "-in", inPath,         "-out", outPath};
    if (decrypt) args.insert(args.begin() + 2, "-d");
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, "openssl", nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_SaveInMemory(benchmark::State& state) {
    PlayerData record = FullRecord();
    for (auto _ : state) {
        std::string stored = SaveCipher::EncryptData(PlayerDataXml::Serialize(record));
        benchmark::DoNotOptimize(stored);
    }
}
BENCHMARK(BM_SaveInMemory)->Unit(benchmark::kMicrosecond);

void BM_LoadInMemory(benchmark::State& state) {
    std::string stored = SaveCipher::EncryptData(PlayerDataXml::Serialize(FullRecord()));
    for (auto _ : state) {
        std::optional<std::string> document = SaveCipher::DecryptData(stored);
        auto record = document ? PlayerDataXml::Parse(*document) : std::nullopt;
        if (!record) {
            state.SkipWithError("the stored record does not read back");
            break;
        }
        benchmark::DoNotOptimize(record);
    }
}
BENCHMARK(BM_LoadInMemory)->Unit(benchmark::kMicrosecond);

// What a save costs the frame: document, cipher and the atomic replacement with its flushes.
void BM_SaveToDisk(benchmark::State& state) {
    PlayerData record = FullRecord();
    fs::path save = Scratch() / "PlayerData.xml";
    std::string error;
    for (auto _ : state) {
        if (!SaveFile::WriteDocument(save, PlayerDataXml::Serialize(record), &error)) {
            state.SkipWithError(error.c_str());
            break;
        }
    }
}
BENCHMARK(BM_SaveToDisk)->Unit(benchmark::kMicrosecond);

void BM_LoadFromDisk(benchmark::State& state) {
    fs::path save = Scratch() / "PlayerData.xml";
    std::string error;
    if (!SaveFile::WriteDocument(save, PlayerDataXml::Serialize(FullRecord()), &error)) {
        return state.SkipWithError(error.c_str());
    }
    for (auto _ : state) {
        auto record = SaveFile::Read(save, &error);
        if (!record) {
            state.SkipWithError(error.c_str());
            break;
        }
        benchmark::DoNotOptimize(record);
    }
}
BENCHMARK(BM_LoadFromDisk)->Unit(benchmark::kMicrosecond);

// The same cipher work done by the openssl command line, one process per file: each figure
// holds starting that process, which is most of it.
void TimeOpenssl(benchmark::State& state, bool decrypt, const fs::path& in, std::string_view bytes,
                 const fs::path& out) {
    state.SetLabel("with starting an openssl process");
    std::string error;
    if (!engine::WriteFileAtomically(in, bytes, &error)) return state.SkipWithError(error.c_str());
    for (auto _ : state) {
        if (!RunOpenssl(decrypt, in, out)) {
            state.SkipWithError("openssl did not run");
            break;
        }
    }
}

void BM_OpensslEncipher(benchmark::State& state) {
    TimeOpenssl(state, false, Scratch() / "plain.xml", PlayerDataXml::Serialize(FullRecord()),
                Scratch() / "openssl.b64");
}
BENCHMARK(BM_OpensslEncipher)->Unit(benchmark::kMicrosecond);

void BM_OpensslDecipher(benchmark::State& state) {
    TimeOpenssl(state, true, Scratch() / "stored.b64",
                SaveCipher::EncryptData(PlayerDataXml::Serialize(FullRecord())),
                Scratch() / "openssl.xml");
}
BENCHMARK(BM_OpensslDecipher)->Unit(benchmark::kMicrosecond);

// The start-up read and check of every designer data file.
void BM_LoadDesignerData(benchmark::State& state) {
    fs::path data = fs::path(LASTLINE_TEST_ASSETS_DIR) / "data";
    for (auto _ : state) {
        auto loaded = DesignerData::Load(data);
        if (std::holds_alternative<std::string>(loaded)) {
            state.SkipWithError(std::get<std::string>(loaded).c_str());
            break;
        }
        benchmark::DoNotOptimize(loaded);
    }
}
BENCHMARK(BM_LoadDesignerData)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
