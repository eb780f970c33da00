// SPDX-License-Identifier: GPL-3.0-or-later
// QUILLOR's table of options, what each asks for, the text of --help printed from the
// table, and the answer to a command line.
#include "program/command_line.h"

#include "almanac/almanac_input.h"
#include "almanac/almanac_run.h"
#include "almanac/echoed_text.h"
#include "almanac/plain_number.h"
#include "formats/almanac_output.h"
#include "formats/fix_output.h"
#include "formats/output_format.h"
#include "formats/plan_output.h"
#include "formats/practice_output.h"
#include "formats/sky_output.h"
#include "logfile/fix_command.h"
#include "logfile/sight_log_file.h"
#include "logfile/sight_log_path.h"
#include "navigation/sky_commands.h"
#include "program/results_file_store.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "practice/practice_pages.h"
#include "practice/practice_results.h"
#include "practice/sight_cases.h"
#include "practice/sight_generator.h"
#include "practice/whole_sight_generator.h"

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
constexpr std::string_view WHOLE = "--whole";
constexpr std::string_view FIX_EXERCISE = "--fix-exercise";
constexpr std::string_view BODY = "--body";
constexpr std::string_view CASE = "--case";
constexpr std::string_view STUDENT = "--student";
constexpr std::string_view RESULTS_FILE = "--results-file";
constexpr std::string_view RESULTS = "--results";
constexpr std::string_view SHEET = "--sheet";
constexpr std::string_view ANSWERS = "--answers";
constexpr std::string_view BRIEF = "--brief";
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
constexpr std::string_view FORMAT = "--format";
constexpr std::string_view WINDOW = "--window";
constexpr std::string_view SIGMA = "--sigma";
constexpr std::string_view AT = "--at";
constexpr std::string_view AZIMUTH = "--azimuth";
constexpr std::string_view BEARING = "--bearing";
constexpr std::string_view VARIATION = "--variation";
constexpr std::string_view IDENTIFY = "--identify";

// The widest round a fix is asked for: the running fix's 12 hours (minutes).
constexpr double MOST_WINDOW_MIN = 720;
// The largest altitude error an ellipse is asked for (minutes): a degree.
constexpr double MOST_SIGMA_MIN = 60;

// The column of a case's meaning in --help.
constexpr std::size_t HELP_NAME_WIDTH = 20;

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
  if (is_given(parsed, BODY) && !is_given(parsed, WHOLE)) return "--body goes with --whole";
  if (is_given(parsed, FIX_EXERCISE) && (is_given(parsed, WHOLE) || is_given(parsed, CASE))) {
    return "--fix-exercise is a practice of its own, without --whole or --case";
  }
  if (is_given(parsed, BRIEF) && !is_given(parsed, ANSWERS)) return "--brief goes with --answers";
  if (is_given(parsed, RESULTS_FILE) && !is_given(parsed, STUDENT)) {
    return "--results-file goes with --student";
  }
  if (is_given(parsed, STUDENT) && pages) {
    return "--student goes with the practice on the terminal, not with --sheet or --answers";
  }
  if (const GivenOption* cases = given_option(parsed, CASE)) {
    const std::string& list = std::get<std::string>(cases->value);
    if (std::optional<std::string> apart = incompatible_cases(*read_cases(list))) {
      return "--case " + list + ": no sight has both " + *apart;
    }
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

// A body of a whole sight: its group or its name, kept as typed.
std::optional<OptionValue> body_of(std::string_view text) {
  if (!body_choice(text)) return std::nullopt;
  return std::string(text);
}

// A student's name as the results keep it: no control character, no tab.
std::optional<OptionValue> student_of(std::string_view text) {
  if (!is_student_name(text)) return std::nullopt;
  return std::string(text);
}

// A list of cases, kept as typed once every name is one.
std::optional<OptionValue> cases_of(std::string_view text) {
  if (!read_cases(text)) return std::nullopt;
  return std::string(text);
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

// A plain number above 0 and at most `most`, kept as typed.
std::optional<OptionValue> positive_up_to(std::string_view text, double most) {
  const std::optional<double> number = read_plain_number(text);
  if (!number || !(*number > 0 && *number <= most)) return std::nullopt;
  return std::string(text);
}

std::optional<OptionValue> window_of(std::string_view text) {
  return positive_up_to(text, MOST_WINDOW_MIN);
}

std::optional<OptionValue> sigma_of(std::string_view text) {
  return positive_up_to(text, MOST_SIGMA_MIN);
}

// A course is run at a speed: the two come together.
std::string plan_check(const ParsedArguments& parsed) {
  if (is_given(parsed, COURSE) != is_given(parsed, SPEED)) {
    return "--course and --speed are given together";
  }
  return {};
}

// A format's name, as output_format_named takes it.
std::optional<OptionValue> format_of(std::string_view text) {
  if (!output_format_named(text)) return std::nullopt;
  return std::string(text);
}

// The format given, text without one.
OutputFormat output_format_of(const ParsedArguments& parsed) {
  const std::optional<std::string> name = option_value<std::string>(parsed, FORMAT);
  return name ? *output_format_named(*name) : OutputFormat::text;
}

// Text, JSON and TSV are every printing mode's; GPX, a chart's, only the fix's. Of the
// practice's printouts, only the compact key is a table.
std::string format_check(const ParsedArguments& parsed) {
  if (parsed.mode == PRACTICE && is_given(parsed, FORMAT) &&
      !(is_given(parsed, ANSWERS) && is_given(parsed, BRIEF))) {
    return "--format goes with --practice only as --answers --brief";
  }
  if (output_format_of(parsed) == OutputFormat::gpx && parsed.mode != FIX) {
    return "--format gpx goes with --fix";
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
    {.name = WHOLE,
     .mode = PRACTICE,
     .help = "with --practice: a whole sight from the sextant: the almanac's\n"
             "extract, the altitude corrections, then the concise steps (the\n"
             "practice's choice 3, offered first)"},
    {.name = FIX_EXERCISE,
     .mode = PRACTICE,
     .help = "with --practice: a fix exercise, a round of two or three stars\n"
             "or a running fix of two Sun sights, each a whole sight, then\n"
             "the fix by the LOPs, marked within 0.5 NM of the plotted fix"},
    {.name = BODY,
     .mode = PRACTICE,
     .value = ValueRule{"BODY",
                        "sun, moon, planet, star or the name of a body of the almanac"
                        " (not ARIES)",
                        body_of},
     .help = "with --whole: draw only the Sun, the Moon, a planet, a star, or\n"
             "the body named (VENUS, SIRIUS, 'RIGIL KENTAURUS')"},
    {.name = CASE,
     .mode = PRACTICE,
     .value = ValueRule{"CASE[,CASE...]", "a list of cases apart by commas, as --help lists them",
                        cases_of},
     .help = "with --practice: draw only sights that have every case named\n"
             "(the cases below); the seed then numbers those sights"},
    {.name = STUDENT,
     .mode = PRACTICE,
     .value = ValueRule{"NAME", "a name of 1 to 40 characters, with no tab or control character",
                        student_of},
     .help = "with --practice: keep each practice that ends in the class\n"
             "results file, $XDG_DATA_HOME/quillor/results.tsv, for NAME"},
    {.name = RESULTS_FILE,
     .mode = PRACTICE,
     .value = ValueRule{"FILE", "a file", text_of},
     .help = "with --student: keep the results in FILE instead"},
    {.name = SHEET,
     .mode = PRACTICE,
     .help = "with --practice: print the sight's worksheet on standard\n"
             "output: its position block and the empty work form"},
    {.name = ANSWERS,
     .mode = PRACTICE,
     .help = "with --practice: print the sight's answer key on standard\n"
             "output: the work form filled in, each step with its rules"},
    {.name = BRIEF,
     .mode = PRACTICE,
     .help = "with --answers: the compact key, a line a seed (Hc, the\n"
             "intercept and Zn; a whole sight's GHA, Dec and Ho too)"},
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
             "and M takes the UT from it; the log keeps the GPS's position\n"
             "of each sight (gps_lat, gps_lon), and F, P and --fix give the\n"
             "fix's distance from it; when no gpsd answers, nothing changes"},
    {.name = WATCH_ERROR,
     .mode = SIGHTS,
     .value = ValueRule{"SECONDS",
                        "seconds from -3600 to 3600, as 12, -2.5 or +0.25 (three decimals at most)",
                        watch_error_text},
     .help = "with --sights: added to the computer's clock when M marks a\n"
             "sight's UT without the GPS (0 when not given); kept in a\n"
             "comment of the log above the sights it applies to"},
    {.name = RESULTS,
     .role = OptionRole::mode,
     .positionals = Positionals::one_at_most,
     .positional_name = "FILE",
     .help = "print the teacher's summary of the class results FILE (the\n"
             "same default) on standard output: each student's practices,\n"
             "result and method; each step's slips; the sights most often\n"
             "got wrong"},
    {.name = FIX,
     .role = OptionRole::mode,
     .positionals = Positionals::one_at_most,
     .positional_name = "FILE",
     .help = "print the fix from the sight log FILE (the same default) on\n"
             "standard output, without changing the log: the last round's\n"
             "(the sights within 60 minutes of the newest), else the running\n"
             "fix over 12 hours; its time, 95 % ellipse, distance from the\n"
             "GPS (when the log has its position) and the checks of its\n"
             "sights; the sights of the fix and one line for the older ones;\n"
             "status 1 when there is no fix"},
    {.name = WINDOW,
     .mode = FIX,
     .value = ValueRule{"MINUTES", "minutes above 0, at most 720", window_of},
     .help = "with --fix: the round is the sights within MINUTES of the\n"
             "newest (60 when not given)"},
    {.name = SIGMA,
     .mode = FIX,
     .value = ValueRule{"MIN", "minutes of arc above 0, at most 60", sigma_of},
     .help = "with --fix: the 95 % ellipse for an altitude error of MIN\n"
             "minutes of arc (1.0 when not given)"},
    {.name = AT,
     .mode = FIX,
     .value = ValueRule{"WHEN", "an instant, 2026-12-24T23:00:00", text_of},
     .help = "with --fix: also the EP at WHEN (UTC), the fix run on by the\n"
             "last course and speed"},
    {.name = AZIMUTH,
     .role = OptionRole::mode,
     .value = ValueRule{"WHEN", "an instant, 2026-06-21T05:12:00", text_of},
     .positionals = Positionals::named,
     .positional_name = "LAT LON BODY",
     .help = "print the true azimuth (ZN) and altitude (HC) of BODY at WHEN\n"
             "(UTC) from LAT LON (\"24 31.4 S\" \"070 05.0 W\", or signed\n"
             "degrees), for a compass check; the amplitude form too for\n"
             "the Sun within a degree of the horizon"},
    {.name = BEARING,
     .mode = AZIMUTH,
     .value = ValueRule{"DEG", "degrees by the compass, 0 to 360", text_of},
     .help = "with --azimuth: the compass bearing of the body: the compass\n"
             "error"},
    {.name = VARIATION,
     .mode = AZIMUTH,
     .value = ValueRule{"DEG", "degrees east or west, \"5.2 W\"", text_of},
     .help = "with --azimuth and --bearing: the variation (\"5.2 W\", or\n"
             "signed degrees, east positive): the deviation"},
    {.name = IDENTIFY,
     .role = OptionRole::mode,
     .value = ValueRule{"WHEN", "an instant, 2026-06-21T05:12:00", text_of},
     .positionals = Positionals::named,
     .positional_name = "LAT LON ALT BEARING",
     .help = "print the bodies within 3 degrees of ALT and 10 of BEARING\n"
             "(true) at WHEN (UTC) from LAT LON, one a line, name first,\n"
             "the nearest first; status 1 when none fits"},
    {.name = ALL, .mode = FIX, .help = "with --fix: list every sight of the log, each worked"},
    {.name = FORMAT,
     .mode = "--practice --almanac --plan --results --fix --azimuth --identify",
     .value = ValueRule{"FORMAT", "text, json, tsv or gpx", format_of},
     .help = "with --almanac, --plan, --results, --fix, --azimuth,\n"
             "--identify or --answers --brief: write the report as text\n"
             "(the default), as json or tsv for other programs, its figures\n"
             "in full, or, with --fix, as gpx for a chart plotter"},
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
  if (arguments.mode == RESULTS) return CommandAction::results;
  if (arguments.mode == AZIMUTH) return CommandAction::azimuth;
  if (arguments.mode == IDENTIFY) return CommandAction::identify;
  return CommandAction::run;
}

}  // namespace

const CommandGrammar& quillor_grammar() {
  return GRAMMAR;
}

CommandLine parse_command_line(std::span<const std::string_view> args) {
  ParsedArguments arguments = parse_arguments(GRAMMAR, args);
  if (arguments.refusal.empty() && arguments.request.empty()) {
    if (std::string what = format_check(arguments); !what.empty()) {
      arguments.refusal = refusal_line(GRAMMAR, what);
    }
  }
  const CommandAction action = action_of(arguments);
  return {action, std::move(arguments)};
}

PracticeOptions practice_options(const CommandLine& command) {
  const ParsedArguments& arguments = command.arguments;
  PracticeOptions options;
  options.choice.whole = is_given(arguments, WHOLE);
  options.choice.fix_exercise = is_given(arguments, FIX_EXERCISE);
  if (const std::optional<std::string> body = option_value<std::string>(arguments, BODY)) {
    options.choice.body = *body_choice(*body);
  }
  if (const std::optional<std::string> cases = option_value<std::string>(arguments, CASE)) {
    options.choice.cases = *read_cases(*cases);
  }
  options.student = option_value<std::string>(arguments, STUDENT).value_or("");
  const GivenOption* seed = given_option(arguments, SEED);
  if (seed == nullptr) return options;
  if (const WholeRange* range = std::get_if<WholeRange>(&seed->value)) {
    options.seed = range->low;
  } else {
    options.seed = std::get<std::uint64_t>(seed->value);
  }
  return options;
}

std::string practice_pages_of(const CommandLine& command) {
  const ParsedArguments& arguments = command.arguments;
  const PracticePage page =
      is_given(arguments, SHEET) ? PracticePage::sheet : PracticePage::answers;
  const PracticeOptions options = practice_options(command);
  std::uint64_t low = options.seed ? *options.seed : fresh_seed();
  std::uint64_t high = low;
  if (const WholeRange* range = seed_range(arguments)) {
    low = range->low;
    high = range->high;
  }
  if (is_given(arguments, BRIEF)) {
    return brief_key_output(brief_key_figures(low, high, options.choice),
                            output_format_of(arguments));
  }
  return practice_pages(low, high, page, options.choice);
}

AlmanacAnswer almanac_of(const CommandLine& command) {
  const ParsedArguments& arguments = command.arguments;
  const std::vector<std::string_view> bodies(arguments.positionals.begin(),
                                             arguments.positionals.end());
  const std::optional<std::string> dut1 = option_value<std::string>(arguments, DUT1);
  const std::optional<std::string> page = option_value<std::string>(arguments, PAGE);
  AlmanacAnswer answer =
      almanac_answer(*option_value<std::string>(arguments, ALMANAC), bodies,
                     dut1 ? std::optional<std::string_view>(*dut1) : std::nullopt,
                     page ? std::optional<std::string_view>(*page) : std::nullopt);
  if (answer.status != 0) answer.err = refusal_line(GRAMMAR, answer.err);
  return answer;
}

PlanAnswer plan_of(const CommandLine& command) {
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
  PlanAnswer answer = plan_answer(texts);
  if (answer.status != 0) answer.err = refusal_line(GRAMMAR, answer.err);
  return answer;
}

OutputFormat output_format_of(const CommandLine& command) {
  return output_format_of(command.arguments);
}

std::optional<std::string> results_file_of(const CommandLine& command, std::string& reason) {
  std::optional<std::string> file = option_value<std::string>(command.arguments, RESULTS_FILE);
  if (command.arguments.mode == RESULTS) file = log_file_of(command);
  return data_file_path(file, "results.tsv", "the results file", reason);
}

SkyAnswer sky_of(const CommandLine& command) {
  const ParsedArguments& arguments = command.arguments;
  SkyAnswer answer;
  if (command.action == CommandAction::azimuth) {
    const std::optional<std::string> bearing = option_value<std::string>(arguments, BEARING);
    const std::optional<std::string> variation = option_value<std::string>(arguments, VARIATION);
    answer = azimuth_answer(*option_value<std::string>(arguments, AZIMUTH), arguments.positionals,
                            bearing ? std::optional<std::string_view>(*bearing) : std::nullopt,
                            variation ? std::optional<std::string_view>(*variation) : std::nullopt);
  } else {
    answer =
        identify_answer(*option_value<std::string>(arguments, IDENTIFY), arguments.positionals);
  }
  if (answer.status == 2) answer.err = refusal_line(GRAMMAR, answer.err);
  return answer;
}

std::optional<FixReportOptions> fix_options_of(const CommandLine& command, std::string& refusal) {
  const ParsedArguments& arguments = command.arguments;
  FixReportOptions options;
  if (const std::optional<std::string> window = option_value<std::string>(arguments, WINDOW)) {
    options.fix.window_min = *read_plain_number(*window);
  }
  if (const std::optional<std::string> sigma = option_value<std::string>(arguments, SIGMA)) {
    options.fix.sigma_min = *read_plain_number(*sigma);
  }
  if (const std::optional<std::string> at = option_value<std::string>(arguments, AT)) {
    const WhenParse when = parse_almanac_when(*at);
    if (!when.when || when.when->date_only) {
      refusal = refusal_line(
          GRAMMAR, when.when
                       ? "--at takes an instant, not a date alone: " + echoed_text(*at) + "T12:00"
                       : when.error);
      return std::nullopt;
    }
    options.at = when.when->instant;
  }
  options.all = is_given(command.arguments, ALL);
  return options;
}

std::optional<std::string> log_file_of(const CommandLine& command) {
  const std::vector<std::string>& positionals = command.arguments.positionals;
  if (positionals.empty()) return std::nullopt;
  return positionals.front();
}

// The cases --case takes, from the practice's table of them.
std::string cases_help() {
  std::string text =
      "\nCases of --case (a list of cases no sight can have together, as\n"
      "contrary and same, is refused):\n";
  for (const SightCaseRow& row : sight_case_table()) {
    std::string line = "  " + std::string(row.name);
    line.resize(HELP_NAME_WIDTH, ' ');
    text += line + std::string(row.what) + "\n";
  }
  return text;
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
         "  ?        in a practice, shows the help page and comes back; at the sight\n"
         "           log's BODY prompt, finds the body from a rough altitude and bearing\n"
         "  C        in the sight log, checks the compass by a body\n"
         "  Y        leaves the worked sight reduction\n"
         "  M        in the sight log, the first key at its prompt or at the YEAR of a\n"
         "           new sight: the UT of the moment, from the GPS or the computer's\n"
         "           clock (at the prompt, the body and Hs are typed after it)\n"
         "  PgUp     scrolls the sight log's rows (PgDn, Up, Down, Home, End too)\n"
         "  + -      zoom the sight log's plotting sheet in and out\n"
         "  Ctrl+C   quits at any moment\n"
         "\n"
         "Options:\n" +
         options_text(GRAMMAR) + cases_help() +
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
    case CommandAction::practice: {
      // Cases no sight of the seed has are refused before the terminal is touched.
      PracticeOptions options = practice_options(command);
      if (options.choice.cases != 0) {
        try {
          drawn_sight(options.seed.value_or(1), options.choice);
        } catch (const NoSightWithCases& none) {
          say(err, refusal_line(GRAMMAR, none.what()));
          return 2;
        }
      }
      return std::nullopt;
    }
    case CommandAction::run:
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
      try {
        text = practice_pages_of(command);
      } catch (const NoSightWithCases& none) {
        say(err, refusal_line(GRAMMAR, none.what()));
        return 2;
      }
      break;
    case CommandAction::almanac: {
      const AlmanacAnswer answer = almanac_of(command);
      if (!answer.figures) {
        say(err, answer.err);
        return answer.status;
      }
      text = almanac_output(*answer.figures, output_format_of(command));
      break;
    }
    case CommandAction::results: {
      std::string reason;
      const std::optional<std::string> file = results_file_of(command, reason);
      const std::optional<std::string> read = file ? read_log_file(*file, reason) : std::nullopt;
      if (!read) {
        say(err, "quillor: " + reason);
        return 1;
      }
      if (!is_results_text(*read)) {
        say(err, "quillor: " + echoed_text(*file) + " is " + std::string(NOT_A_RESULTS_FILE));
        return 1;
      }
      text = results_output(results_figures(*read), *file, output_format_of(command));
      break;
    }
    case CommandAction::azimuth:
    case CommandAction::identify: {
      SkyRun run = sky_output(sky_of(command), output_format_of(command));
      if (run.status == 2) {
        say(err, run.err);
        return 2;
      }
      text = std::move(run.out);
      if (!run.err.empty()) fix_reason = std::move(run.err);
      status = run.status;
      break;
    }
    case CommandAction::plan: {
      const PlanAnswer answer = plan_of(command);
      if (!answer.plan) {
        say(err, answer.err);
        return answer.status;
      }
      text = plan_output(*answer.plan, output_format_of(command));
      break;
    }
    case CommandAction::fix: {
      std::string refusal;
      const std::optional<FixReportOptions> options = fix_options_of(command, refusal);
      if (!options) {
        say(err, refusal);
        return 2;
      }
      // The sight lines go out even when there is no fix; the reason follows on err.
      FixReading reading = read_fix(log_file_of(command), *options);
      FixReport report = reading.figures
                             ? fix_output(*reading.figures, output_format_of(command))
                             : FixReport{.out = "", .err = std::move(reading.reason), .status = 1};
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
