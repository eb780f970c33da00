// SPDX-License-Identifier: GPL-3.0-or-later
// QUILLOR's table of options, what each asks for, the text of --help printed from the
// table, and the answer to a command line.
#include "program/command_line.h"

#include "almanac/almanac_run.h"
#include "almanac/echoed_text.h"
#include "logfile/fix_command.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "practice/practice_pages.h"
#include "practice/sight_generator.h"

namespace {

// One line on standard error, out at once (a shell reads it before the status).
void say(std::FILE* err, const std::string& line) {
  std::fputs((line + '\n').c_str(), err);
  std::fflush(err);
}

// The spellings that the rows and the readers of the result share.
constexpr std::string_view HELP = "--help";
constexpr std::string_view VERSION = "--version";
constexpr std::string_view PRACTICE = "--practice";
constexpr std::string_view SEED = "--seed";
constexpr std::string_view SHEET = "--sheet";
constexpr std::string_view ANSWERS = "--answers";
constexpr std::string_view ALMANAC = "--almanac";
constexpr std::string_view DUT1 = "--dut1";
constexpr std::string_view PAGE = "--page";
constexpr std::string_view PLAN = "--plan";
constexpr std::string_view COURSE = "--course";
constexpr std::string_view SPEED = "--speed";
constexpr std::string_view FROM = "--from";
constexpr std::string_view HEIGHT = "--height";
constexpr std::string_view SIGHTS = "--sights";
constexpr std::string_view GPSD = "--gpsd";
constexpr std::string_view WATCH_ERROR = "--watch-error";
constexpr std::string_view FIX = "--fix";
constexpr std::string_view ALL = "--all";

// The most pages one run prints: a class, with room to spare.
constexpr std::uint64_t MAX_PAGES = 1000;
// The largest watch error taken, in seconds either way: a clock further out than an hour is
// set wrong, not drifting, and is to be set right.
constexpr double MAX_WATCH_ERROR_S = 3600;
// Its decimals: to the millisecond.
constexpr std::size_t WATCH_ERROR_DECIMALS = 3;

// A whole number of decimal digits that fits 64 bits: no sign, no blanks.
std::optional<std::uint64_t> whole_of(std::string_view text) {
  std::uint64_t number = 0;
  const char* last = text.data() + text.size();
  auto [end, ec] = std::from_chars(text.data(), last, number);
  if (text.empty() || ec != std::errc{} || end != last) return std::nullopt;
  return number;
}

// A seed, or a range of seeds "LOW-HIGH" for the pages.
std::optional<OptionValue> seed_of(std::string_view text) {
  const std::size_t dash = text.find('-');
  if (dash == std::string_view::npos) {
    std::optional<std::uint64_t> seed = whole_of(text);
    if (!seed) return std::nullopt;
    return *seed;
  }
  std::optional<std::uint64_t> low = whole_of(text.substr(0, dash));
  std::optional<std::uint64_t> high = whole_of(text.substr(dash + 1));
  if (!low || !high) return std::nullopt;
  return WholeRange{*low, *high};
}

const WholeRange* seed_range(const ParsedArguments& parsed) {
  const GivenOption* seed = given_option(parsed, SEED);
  return seed == nullptr ? nullptr : std::get_if<WholeRange>(&seed->value);
}

// The practice's options together: one kind of page at a time, and a range of seeds only
// for pages, from low to high, a class's worth at most.
std::string practice_check(const ParsedArguments& parsed) {
  const bool pages = is_given(parsed, SHEET) || is_given(parsed, ANSWERS);
  if (is_given(parsed, SHEET) && is_given(parsed, ANSWERS)) {
    return "--sheet and --answers are not given together";
  }
  const WholeRange* range = seed_range(parsed);
  if (range == nullptr) return {};
  const std::string seeds =
      "--seed " + std::to_string(range->low) + "-" + std::to_string(range->high);
  if (!pages) return "a range of seeds (" + seeds + ") goes with --sheet or --answers";
  if (range->high < range->low) return seeds + " runs from high to low; give the low seed first";
  if (range->high - range->low >= MAX_PAGES) {
    return seeds + " is more than " + std::to_string(MAX_PAGES) + " seeds";
  }
  return {};
}

// A watch error as typed: a sign or none, digits, and at most three decimals after a point;
// no exponent, no blanks.
std::optional<double> watch_error_of(std::string_view text) {
  std::string_view digits = text;
  if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) digits.remove_prefix(1);
  const std::size_t point = digits.find('.');
  const std::string_view whole = digits.substr(0, point);
  const std::string_view decimals =
      point == std::string_view::npos ? std::string_view() : digits.substr(point + 1);
  const auto all_digits = [](std::string_view part) {
    return part.find_first_not_of("0123456789") == std::string_view::npos;
  };
  if (whole.empty() || !all_digits(whole) || !all_digits(decimals) ||
      (point != std::string_view::npos && decimals.empty()) ||
      decimals.size() > WATCH_ERROR_DECIMALS) {
    return std::nullopt;
  }
  double seconds = 0;
  const char* last = text.data() + text.size();
  const char* first = text.front() == '+' ? text.data() + 1 : text.data();
  auto [end, ec] = std::from_chars(first, last, seconds);
  if (ec != std::errc{} || end != last || !(std::abs(seconds) <= MAX_WATCH_ERROR_S)) {
    return std::nullopt;
  }
  return seconds;
}

std::optional<OptionValue> watch_error_text(std::string_view text) {
  if (!watch_error_of(text)) return std::nullopt;
  return std::string(text);
}

// The sight log's options together: gpsd's address as its socket takes it (the reason in
// a few words when it cannot).
std::string sights_check(const ParsedArguments& parsed) {
  const std::optional<std::string> gpsd = option_value<std::string>(parsed, GPSD);
  if (!gpsd) return {};
  const GpsdAddressParse address = parse_gpsd_address(*gpsd);
  if (address.address) return {};
  return std::string(GPSD) + " '" + echoed_text(*gpsd) + "': " + address.error;
}

// The almanac reads its own values (the instant, DUT1, the bodies) and words its own
// refusals, so the grammar takes their texts as they are.
std::optional<OptionValue> text_of(std::string_view text) {
  return std::string(text);
}

// A course is run at a speed: the two come together.
std::string plan_check(const ParsedArguments& parsed) {
  if (is_given(parsed, COURSE) != is_given(parsed, SPEED)) {
    return "--course and --speed are given together";
  }
  return {};
}

constexpr OptionRow OPTIONS[] = {
    {.name = HELP, .alias = "-h", .role = OptionRole::request, .help = "print this help and exit"},
    {.name = VERSION, .role = OptionRole::request, .help = "print the version and exit"},
    {.name = PRACTICE,
     .role = OptionRole::mode,
     .check = practice_check,
     .help = "work a sight yourself: every step is marked, and a wrong\n"
             "one shows the right value and its rule"},
    {.name = SEED,
     .mode = PRACTICE,
     .value = ValueRule{"N",
                        "a whole number from 0 to 18446744073709551615, or a range"
                        " of them, LOW-HIGH",
                        seed_of},
     .help = "with --practice: sight number N, the same on every machine\n"
             "(without it a fresh one, its number on the screen); with\n"
             "--sheet or --answers also LOW-HIGH, a page for each seed,\n"
             "at most 1000"},
    {.name = SHEET,
     .mode = PRACTICE,
     .help = "with --practice: print the sight's worksheet on standard\n"
             "output: its position block and the empty work form"},
    {.name = ANSWERS,
     .mode = PRACTICE,
     .help = "with --practice: print the sight's answer key on standard\n"
             "output: the work form filled in, each step with its rules"},
    {.name = ALMANAC,
     .role = OptionRole::mode,
     .value = ValueRule{"WHEN", "an instant, 2011-01-13T12:00:00, or a date, 2011-01-13", text_of},
     .positionals = Positionals::any_number,
     .positional_name = "BODY",
     .help = "print the almanac on standard output: GHA, Dec, SHA, SD and HP\n"
             "of the bodies named (all without one) at the instant WHEN in\n"
             "UTC, or for a date the whole daily page: the Sun, the Moon,\n"
             "Aries and the planets hour by hour, the stars, the meridian\n"
             "passages, and twilight, sunrise, sunset, moonrise and moonset\n"
             "at the printed latitudes"},
    {.name = DUT1,
     .mode = ALMANAC,
     .value = ValueRule{"SECONDS", "seconds, UT1 - UTC", text_of},
     .help = "with --almanac: UT1 - UTC, from -0.9 to +0.9 (from 1972; 0\n"
             "when not given)"},
    {.name = PAGE,
     .mode = ALMANAC,
     .value = ValueRule{"PART", "a part of the daily page, sun-moon", text_of},
     .help = "with --almanac and a date: print that part of the daily page\n"
             "only; sun-moon, the Sun and the Moon hour by hour"},
    {.name = PLAN,
     .role = OptionRole::mode,
     .value = ValueRule{"DATE", "a date, 2026-06-21", text_of},
     .positionals = Positionals::two,
     .positional_name = "LAT LON",
     .check = plan_check,
     .help = "print the day's plan at the DR LAT LON on standard output:\n"
             "twilight, sunrise and sunset, the meridian passages, the Moon,\n"
             "the star times with the bodies up, their sextant presets and a\n"
             "round to shoot; DATE is the ship's day in zone time; LAT and\n"
             "LON as '24 31.4 S' '027 43.8 W' or -24.5233 -27.73"},
    {.name = COURSE,
     .mode = PLAN,
     .value = ValueRule{"DEG", "degrees, 0 to 360", text_of},
     .help = "with --plan and --speed: the ship's true course; each event is\n"
             "found where the ship is at its time"},
    {.name = SPEED,
     .mode = PLAN,
     .value = ValueRule{"KN", "knots, 0 to 100", text_of},
     .help = "with --plan and --course: the ship's speed in knots"},
    {.name = FROM,
     .mode = PLAN,
     .value = ValueRule{"WHEN", "an instant in UT, 2026-06-21T06:00", text_of},
     .help = "with --plan: the instant in UT the DR is for (00:00 zone time\n"
             "of DATE when not given)"},
    {.name = HEIGHT,
     .mode = PLAN,
     .value = ValueRule{"M", "metres, 0 to 1000", text_of},
     .help = "with --plan: the height of eye for the sextant presets, in\n"
             "metres (2 when not given)"},
    {.name = SIGHTS,
     .role = OptionRole::mode,
     .positionals = Positionals::one_at_most,
     .positional_name = "FILE",
     .check = sights_check,
     .help = "keep a sight log in FILE on the terminal: each sight worked by\n"
             "the concise method, the fix, the plotting sheet and the day's\n"
             "plan (T); a sight typed at N's prompts or in one line ([DATE]\n"
             "TIME BODY [L|U] HS, as 19:47:30 CAPELLA 38 10.0); without\n"
             "FILE, $XDG_DATA_HOME/quillor/sights.tsv\n"
             "(~/.local/share when XDG_DATA_HOME is unset)"},
    {.name = GPSD,
     .mode = SIGHTS,
     .value = ValueRule{"HOST:PORT", "HOST:PORT, HOST localhost or an IP address ([ ] around IPv6)",
                        text_of},
     .help = "with --sights: the GPS from the gpsd at HOST:PORT (without it,\n"
             "localhost:2947): a new sight offers the GPS's UT and position,\n"
             "and M takes the UT from it; when no gpsd answers, nothing\n"
             "changes"},
    {.name = WATCH_ERROR,
     .mode = SIGHTS,
     .value = ValueRule{"SECONDS",
                        "seconds from -3600 to 3600, as 12, -2.5 or +0.25 (three decimals at most)",
                        watch_error_text},
     .help = "with --sights: added to the computer's clock when M marks a\n"
             "sight's UT without the GPS (0 when not given); kept in a\n"
             "comment of the log above the sights it applies to"},
    {.name = FIX,
     .role = OptionRole::mode,
     .positionals = Positionals::one_at_most,
     .positional_name = "FILE",
     .help = "print the fix from the sight log FILE (the same default) on\n"
             "standard output, without changing the log: the sights of the\n"
             "fix and one line for the older ones; status 1 when there is\n"
             "no fix"},
    {.name = ALL, .mode = FIX, .help = "with --fix: list every sight of the log, each worked"},
};

constexpr CommandGrammar GRAMMAR{"quillor", OPTIONS};

CommandAction action_of(const ParsedArguments& arguments) {
  if (!arguments.refusal.empty()) return CommandAction::usage_error;
  if (arguments.request == HELP) return CommandAction::print_help;
  if (arguments.request == VERSION) return CommandAction::print_version;
  if (arguments.mode == PRACTICE) {
    const bool pages = is_given(arguments, SHEET) || is_given(arguments, ANSWERS);
    return pages ? CommandAction::practice_pages : CommandAction::practice;
  }
  if (arguments.mode == ALMANAC) return CommandAction::almanac;
  if (arguments.mode == PLAN) return CommandAction::plan;
  if (arguments.mode == SIGHTS) return CommandAction::sights;
  if (arguments.mode == FIX) return CommandAction::fix;
  return CommandAction::run;
}

}  // namespace

const CommandGrammar& quillor_grammar() {
  return GRAMMAR;
}

CommandLine parse_command_line(std::span<const std::string_view> args) {
  ParsedArguments arguments = parse_arguments(GRAMMAR, args);
  const CommandAction action = action_of(arguments);
  return {action, std::move(arguments)};
}

PracticeOptions practice_options(const CommandLine& command) {
  const GivenOption* seed = given_option(command.arguments, SEED);
  if (seed == nullptr) return PracticeOptions{};
  if (const WholeRange* range = std::get_if<WholeRange>(&seed->value)) {
    return PracticeOptions{range->low};
  }
  return PracticeOptions{std::get<std::uint64_t>(seed->value)};
}

std::string practice_pages_of(const CommandLine& command) {
  const ParsedArguments& arguments = command.arguments;
  const PracticePage page =
      is_given(arguments, SHEET) ? PracticePage::sheet : PracticePage::answers;
  if (const WholeRange* range = seed_range(arguments)) {
    return practice_pages(range->low, range->high, page);
  }
  const std::optional<std::uint64_t> seed = practice_options(command).seed;
  const std::uint64_t first = seed ? *seed : fresh_seed();
  return practice_pages(first, first, page);
}

AlmanacRun almanac_of(const CommandLine& command) {
  const ParsedArguments& arguments = command.arguments;
  const std::vector<std::string_view> bodies(arguments.positionals.begin(),
                                             arguments.positionals.end());
  const std::optional<std::string> dut1 = option_value<std::string>(arguments, DUT1);
  const std::optional<std::string> page = option_value<std::string>(arguments, PAGE);
  AlmanacRun run = run_almanac(*option_value<std::string>(arguments, ALMANAC), bodies,
                               dut1 ? std::optional<std::string_view>(*dut1) : std::nullopt,
                               page ? std::optional<std::string_view>(*page) : std::nullopt);
  if (run.status != 0) run.err = refusal_line(GRAMMAR, run.err);
  return run;
}

PlanRun plan_of(const CommandLine& command) {
  const ParsedArguments& arguments = command.arguments;
  const std::optional<std::string> date = option_value<std::string>(arguments, PLAN);
  const std::optional<std::string> course = option_value<std::string>(arguments, COURSE);
  const std::optional<std::string> speed = option_value<std::string>(arguments, SPEED);
  const std::optional<std::string> from = option_value<std::string>(arguments, FROM);
  const std::optional<std::string> height = option_value<std::string>(arguments, HEIGHT);
  const auto view = [](const std::optional<std::string>& text) {
    return text ? std::optional<std::string_view>(*text) : std::nullopt;
  };
  PlanTexts texts;
  texts.date = *date;
  texts.lat = arguments.positionals[0];
  texts.lon = arguments.positionals[1];
  texts.course = view(course);
  texts.speed = view(speed);
  texts.from = view(from);
  texts.height = view(height);
  PlanRun run = run_plan(texts);
  if (run.status != 0) run.err = refusal_line(GRAMMAR, run.err);
  return run;
}

std::optional<std::string> log_file_of(const CommandLine& command) {
  const std::vector<std::string>& positionals = command.arguments.positionals;
  if (positionals.empty()) return std::nullopt;
  return positionals.front();
}

SightsOptions sights_options_of(const CommandLine& command) {
  SightsOptions options;
  if (const std::optional<std::string> gpsd = option_value<std::string>(command.arguments, GPSD)) {
    options.gpsd = *parse_gpsd_address(*gpsd).address;  // checked by sights_check
  }
  if (const std::optional<std::string> error =
          option_value<std::string>(command.arguments, WATCH_ERROR)) {
    options.watch_error_s = *watch_error_of(*error);
  }
  return options;
}

std::string help_text() {
  return usage_text(GRAMMAR) +
         "\n"
         "QUILLOR computes the concise sight reduction tables and works a whole\n"
         "celestial sight reduction with them, step by step, on an 80 x 30 terminal.\n"
         "Run it without arguments in a terminal of at least 80 columns by 30 rows\n"
         "(a UTF-8 locale shows the degree sign and the arrow).\n"
         "\n"
         "Menu: 1 reduction table, 2 auxiliary table, 3 LOP sight reduction,\n"
         "      4 Z2 by three methods, 5 help page of the sign rules, 6 exit.\n"
         "\n"
         "Keys:\n"
         "  Enter    alone, keeps the value shown in brackets (at the menu it\n"
         "           repeats the last choice)\n"
         "  Esc      stops a table page; ends a practice early; leaves the sight log\n"
         "  ?        in a practice, shows the help page and comes back\n"
         "  Y        leaves the worked sight reduction\n"
         "  M        at the YEAR of a new sight in the sight log: the UT of the\n"
         "           moment, from the GPS or the computer's clock\n"
         "  PgUp     scrolls the sight log's rows (PgDn, Up, Down, Home, End too)\n"
         "  + -      zoom the sight log's plotting sheet in and out\n"
         "  Ctrl+C   quits at any moment\n"
         "\n"
         "Options:\n" +
         options_text(GRAMMAR) +
         "\n"
         "bash and zsh complete the options, the body names and the log files (the\n"
         "scripts are installed with the program).\n"
         "The manual: man quillor\n";
}

std::string version_text(std::string_view version) {
  std::string text = "quillor ";
  text += version;
  text += "\n";
  return text;
}

std::optional<int> answer_command_line(int argc, const char* const* argv, std::string_view version,
                                       std::FILE* out, std::FILE* err, CommandLine* parsed) {
  std::vector<std::string_view> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  const CommandLine command = parse_command_line(args);
  if (parsed != nullptr) *parsed = command;
  std::string text;
  std::string fix_reason;
  int status = 0;
  switch (command.action) {
    case CommandAction::run:
    case CommandAction::practice:
    case CommandAction::sights:
      return std::nullopt;
    case CommandAction::usage_error:
      say(err, command.arguments.refusal);
      return 2;
    case CommandAction::print_help:
      text = help_text();
      break;
    case CommandAction::print_version:
      text = version_text(version);
      break;
    case CommandAction::practice_pages:
      text = practice_pages_of(command);
      break;
    case CommandAction::almanac: {
      AlmanacRun run = almanac_of(command);
      if (run.status != 0) {
        say(err, run.err);
        return run.status;
      }
      text = std::move(run.out);
      break;
    }
    case CommandAction::plan: {
      PlanRun run = plan_of(command);
      if (run.status != 0) {
        say(err, run.err);
        return run.status;
      }
      text = std::move(run.out);
      break;
    }
    case CommandAction::fix: {
      // The sight lines go out even when there is no fix; the reason follows on err.
      FixReport report = fix_command(log_file_of(command), is_given(command.arguments, ALL));
      text = std::move(report.out);
      fix_reason = std::move(report.err);
      status = report.status;
      break;
    }
  }
  // A full disk or a closed pipe must not pass for success.
  bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
  if (std::fflush(out) != 0 || std::ferror(out) != 0 || !written) {
    say(err, "quillor: cannot write to standard output");
    return 1;
  }
  if (!fix_reason.empty()) say(err, "quillor: " + fix_reason);
  return status;
}
