// The program file itself: its seal, checked at start-up, and how the real program answers
// its options.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "shell/program_seal.h"
#include "text/language.h"

namespace rotolamento {
namespace {

struct Outcome {
  int exit_code;
  std::string out;
};

Outcome RunProgramFile(const std::string& path, const std::string& args) {
  const std::string command = "'" + path + "' " + args + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return {-1, ""};
  std::string out;
  std::array<char, 4096> buffer{};
  std::size_t n = 0;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), n);
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

TEST(ProgramSeal, DetectsAnyChangeToTheFile) {
  std::vector<std::uint8_t> file(10000);
  for (std::size_t i = 0; i < file.size(); ++i) file[i] = static_cast<std::uint8_t>(i * 7);
  EXPECT_EQ(CheckSeal(file), SealCheck::kUnsealed);
  auto sealed = Seal(file);
  EXPECT_EQ(CheckSeal(sealed), SealCheck::kIntact);
  EXPECT_EQ(Seal(sealed), sealed);  // sealing again changes nothing
  // The stored digest is checked whole: a change to any of its bytes is a modified file.
  for (std::size_t at = sealed.size() - 32; at < sealed.size(); ++at) {
    auto changed = sealed;
    changed[at] ^= 0x80;
    EXPECT_EQ(CheckSeal(changed), SealCheck::kModified) << "digest byte " << at - (sealed.size() - 32);
  }
  sealed[1234] ^= 1;
  EXPECT_EQ(CheckSeal(sealed), SealCheck::kModified);
}

TEST(ProgramFile, ChecksItselfAndAnswersItsOptions) {
  const std::string program = ROTOLAMENTO_PROGRAM;
  const auto intact = RunProgramFile(program, "--headless --keys u");
  EXPECT_EQ(intact.exit_code, 0);
  EXPECT_EQ(intact.out, "tesina terminata.\n");

  const auto help = RunProgramFile(program, "--help");
  EXPECT_EQ(help.exit_code, 0);
  EXPECT_NE(help.out.find("--headless"), std::string::npos);

  const auto bad = RunProgramFile(program, "--headless --keys 'E Entr'");
  EXPECT_EQ(bad.exit_code, 2);
  EXPECT_NE(bad.out.find("'Entr'"), std::string::npos);
  EXPECT_EQ(RunProgramFile(program, "--bogus").exit_code, 2);
  const auto bad_palette = RunProgramFile(program, "--palette proiettore");
  EXPECT_EQ(bad_palette.exit_code, 2);
  EXPECT_NE(bad_palette.out.find("'proiettore'"), std::string::npos) << bad_palette.out;

  // A shot is the page as stored, whatever palette the pictures are shown through.
  const auto palettes = std::filesystem::temp_directory_path() / ("rotolamento-palettes-" + std::to_string(getpid()));
  std::string pictures[2];
  for (int i = 0; i < 2; ++i) {
    const auto out = palettes / std::to_string(i);
    const char* palette = i == 0 ? "default" : "projector";
    const auto run = RunProgramFile(program, std::string("--palette ") + palette + " --headless --out '" +
                                                 out.string() + "' --keys 'E P*10 Enter Space wait:500 shot:s'");
    EXPECT_EQ(run.exit_code, 0) << run.out;
    std::error_code error;
    const auto size = std::filesystem::file_size(out / "s.png", error);
    if (!error) pictures[i].resize(static_cast<std::size_t>(size));
    std::ifstream(out / "s.png", std::ios::binary)
        .read(pictures[i].data(), static_cast<std::streamsize>(pictures[i].size()));
  }
  std::filesystem::remove_all(palettes);
  EXPECT_FALSE(pictures[0].empty());
  EXPECT_EQ(pictures[0], pictures[1]);

  // A key file must be a file; a shot that cannot be written ends the run with exit code 1.
  const auto dir = std::filesystem::temp_directory_path() / ("rotolamento-out-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir / "rolling.json");
  const std::string quoted = std::string(1, '\'').append(dir.string()).append(1, '\'');
  const auto folder = RunProgramFile(program, "--headless --keys-file " + quoted);
  EXPECT_EQ(folder.exit_code, 2);
  EXPECT_NE(folder.out.find(quoted), std::string::npos) << folder.out;
  const auto unwritable =
      RunProgramFile(program, "--headless --out " + quoted + " --keys 'E Enter wait:100 shot:rolling'");
  EXPECT_EQ(unwritable.exit_code, 1);
  EXPECT_NE(unwritable.out.find("rolling.json"), std::string::npos) << unwritable.out;
  EXPECT_FALSE(std::filesystem::exists(dir / "rolling.png"));
  // A link already in the folder is replaced by the shot, never written through.
  std::filesystem::remove(dir / "rolling.json");
  std::ofstream(dir / "outside.txt") << "keep me";
  std::filesystem::create_symlink(dir / "outside.txt", dir / "rolling.png");
  EXPECT_EQ(RunProgramFile(program, "--headless --out " + quoted + " --keys 'E Enter wait:100 shot:rolling'").exit_code,
            0);
  EXPECT_FALSE(std::filesystem::is_symlink(dir / "rolling.png"));
  EXPECT_TRUE(std::filesystem::is_regular_file(dir / "rolling.json"));
  std::stringstream outside;
  outside << std::ifstream(dir / "outside.txt").rdbuf();
  EXPECT_EQ(outside.str(), "keep me");
  std::filesystem::remove_all(dir);

  // A copy with one byte changed refuses to run, with one line and exit code 1.
  const auto copy = std::filesystem::temp_directory_path() / ("rotolamento-modified-" + std::to_string(getpid()));
  std::filesystem::copy_file(program, copy, std::filesystem::copy_options::overwrite_existing);
  {
    // One letter of a text inside the program, so the changed copy still loads and runs.
    std::string bytes(std::filesystem::file_size(copy), '\0');
    std::ifstream(copy, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    const auto at = bytes.find("print the options and the script tokens");
    ASSERT_NE(at, std::string::npos);
    std::fstream f(copy, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(static_cast<std::streamoff>(at));
    f.put('T');
  }
  const auto modified = RunProgramFile(copy.string(), "--headless --keys u");
  std::filesystem::remove(copy);
  EXPECT_EQ(modified.exit_code, 1) << "a failure, not a normal end";
  EXPECT_NE(modified.out.find("integrita'"), std::string::npos);
  EXPECT_EQ(modified.out.find("tesina terminata."), std::string::npos);
}

}  // namespace
}  // namespace rotolamento

namespace rotolamento {
namespace {

TEST(ProgramFile, RunsInTheLanguageChosen) {
  const std::string program = ROTOLAMENTO_PROGRAM;
  EXPECT_EQ(RunProgramFile(program, "--headless --lang fr --keys u").out, "programme terminé.\n");

  // The template, changed in two entries, is a teacher's translation.
  const auto dir = std::filesystem::temp_directory_path() / ("rotolamento-lang-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const auto made = RunProgramFile(program, "--lang-template");
  EXPECT_EQ(made.exit_code, 0);
  std::string file = made.out;
  file.replace(file.find("CONSOLE_END=tesina terminata."), 29, "CONSOLE_END=fine.");
  std::ofstream((dir / "whole.txt").string()) << file;
  EXPECT_EQ(RunProgramFile(program, "--headless --lang-file '" + (dir / "whole.txt").string() + "' --keys u").out,
            "fine.\n");
  // The German template starts a German translation, in German from its first line.
  const auto german = RunProgramFile(program, "--lang-template --lang de");
  EXPECT_EQ(german.out.rfind("# Rotolamento, die Texte einer Sprache.", 0), 0u);
  EXPECT_NE(german.out.find("\nCONSOLE_END=Programm beendet.\n"), std::string::npos);

  // Only some keys: one warning line, then the run, the rest in the language it is read over.
  std::ofstream((dir / "some.txt").string()) << "STATUS_FREEZE=gel\n";
  const std::string some = "--headless --lang-file '" + (dir / "some.txt").string() + "' --keys u";
  const auto italian = RunProgramFile(program, some);
  EXPECT_EQ(italian.exit_code, 0);
  EXPECT_NE(italian.out.find(": chiavi mancanti, mostrate in italiano: TITLE_HEAD_1"), std::string::npos);
  EXPECT_EQ(italian.out.substr(italian.out.find('\n') + 1), "tesina terminata.\n");
  const auto french = RunProgramFile(program, "--lang fr " + some);
  EXPECT_EQ(french.exit_code, 0);
  EXPECT_NE(french.out.find(" : clés manquantes, affichées en français : TITLE_HEAD_1"), std::string::npos);
  EXPECT_EQ(french.out.substr(french.out.find('\n') + 1), "programme terminé.\n");
  std::filesystem::remove_all(dir);
}

// Every refusal of the command line, of a set-up and of a translation file is worded in the
// language of the run, with its names and numbers: that of --lang wherever it stands, Italian
// without one.
TEST(ProgramFile, RefusesInTheLanguageOfTheRun) {
  const std::string program = ROTOLAMENTO_PROGRAM;
  const auto dir = std::filesystem::temp_directory_path() / ("rotolamento-refusals-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string bad = (dir / "bad.txt").string();
  std::ofstream(bad) << "CONSOLE_END=fin.\nNO_SUCH_KEY=x\n";
  const std::string none = (dir / "none.txt").string();
  const struct {
    std::string args;
    std::array<std::string, 5> says;  // it, en, es, fr, de: the first line, after "rotolamento: "
  } cases[] = {
      {"--setup speed=0,0",
       {"set-up non valido: speed: 0 non è tra 1 e 99", "bad set-up: speed: 0 is not in 1..99",
        "configuración no válida: speed: 0 no está entre 1 y 99",
        "configuration refusée : speed : 0 n'est pas entre 1 et 99",
        "ungültige Einstellung: speed: 0 liegt nicht zwischen 1 und 99"}},
      {"--bogus",
       {"opzione sconosciuta '--bogus'", "unknown option '--bogus'", "opción desconocida '--bogus'",
        "option inconnue '--bogus'", "unbekannte Option '--bogus'"}},
      {"--exercise 1234567",
       {"la serie di --exercise è un numero da 0 a 999999, non '1234567'",
        "the series of --exercise is a number from 0 to 999999, not '1234567'",
        "la serie de --exercise es un número de 0 a 999999, no '1234567'",
        "la série de --exercise est un nombre de 0 à 999999, pas '1234567'",
        "die Serie von --exercise ist eine Zahl von 0 bis 999999, nicht '1234567'"}},
      {"--headless --lang-file '" + bad + "' --keys u",
       {bad + ", riga 2: chiave sconosciuta NO_SUCH_KEY", bad + ", line 2: unknown key NO_SUCH_KEY",
        bad + ", línea 2: clave desconocida NO_SUCH_KEY", bad + ", ligne 2 : clé inconnue NO_SUCH_KEY",
        bad + ", Zeile 2: unbekannter Schlüssel NO_SUCH_KEY"}},
      {"--lang-file '" + none + "'",
       {none + ": impossibile leggere il file", none + ": cannot read the file", none + ": no se puede leer el archivo",
        none + " : impossible de lire le fichier", none + ": die Datei kann nicht gelesen werden"}},
  };
  for (const auto& c : cases) {
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
      const std::string code(CodeOf(kLanguages[i]));
      // Italian the default: the message comes before the arguments are read.
      const std::string args = i == 0 ? c.args : c.args + " --lang " + code;
      const auto run = RunProgramFile(program, args);
      EXPECT_EQ(run.exit_code, 2) << args;
      EXPECT_EQ(run.out.substr(0, run.out.find('\n')), "rotolamento: " + c.says[i]) << args;
    }
  }
  // The line after a refusal of the command line points to --help, in the language too.
  EXPECT_EQ(RunProgramFile(program, "--lang de --bogus").out,
            "rotolamento: unbekannte Option '--bogus'\nrotolamento: siehe 'rotolamento --help'\n");
  const auto unknown = RunProgramFile(program, "--lang xx");
  EXPECT_EQ(unknown.out,
            "rotolamento: lingua sconosciuta 'xx' (it, en, es, fr, de)\nrotolamento: provare 'rotolamento --help'\n");

  // Read and checked whatever else is asked: the print options too, wherever the option stands.
  const std::string bad_file = " --lang-file '" + bad + "'";
  const std::string none_file = " --lang-file '" + none + "'";
  for (const std::string& args : {bad_file + " --list-setups", "--list-setups" + bad_file,
                                  none_file + " --lang-template", "--lang-template" + none_file}) {
    const auto refused = RunProgramFile(program, args);
    EXPECT_EQ(refused.exit_code, 2) << args;
    EXPECT_EQ(refused.out.find("rotolamento: "), 0u) << args << ": " << refused.out;
    EXPECT_EQ(refused.out.find("cycloid"), std::string::npos) << args;
  }
  std::ofstream((dir / "cycloid.txt").string()) << "SETUP_EXAMPLE_CYCLOID=the cycloid\n";
  const auto listed = RunProgramFile(program, "--list-setups --lang-file '" + (dir / "cycloid.txt").string() + "'");
  EXPECT_EQ(listed.out.substr(listed.out.find("cycloid\t")).substr(0, 20), "cycloid\tthe cycloid\t");
  // A set-up's language is the one a translation file is read over, and words its faults.
  EXPECT_EQ(RunProgramFile(program, none_file + " --setup lang=en").out,
            "rotolamento: " + none + ": cannot read the file\nrotolamento: try 'rotolamento --help'\n");
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace rotolamento
