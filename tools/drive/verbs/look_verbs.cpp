/*
 * Lets a script wait for controls, check their text, list what is in the scene and save pictures.
 * Most verbs pass a question on to the driver and either print the answer or fail the step.
 * Pictures can also be gathered: snap adds one to the driver's list, and sheet empties that list
 * into a single file.
 */
#include <algorithm>

#include "drive/paths.h"
#include "drive/verbs/verbs.h"

// The verbs that look at the game and change nothing.
namespace drive {

using namespace engine;

namespace {

void Until(Driver& driver, Arguments& arguments) {
    // Read first on purpose: as two arguments of one call, the path and the seconds could be taken
    // in either order.
    const std::string path = arguments.Word();
    driver.Until(path, arguments.Number(Driver::PATIENCE));
}

void Gone(Driver& driver, Arguments& arguments) {
    const std::string path = arguments.Word();
    const float seconds = arguments.Number(Driver::PATIENCE);
    // A control that was not there to begin with passes at once, so this does not prove that it
    // was ever shown.
    if (!driver.WaitFor([&] { return !FindVisible(path); }, seconds)) throw StepError("it is still visible");
}

void PrintText(Driver& driver, Arguments& arguments) {
    driver.print(driver.Text(arguments.Word()));
}

void Expect(Driver& driver, Arguments& arguments) {
    const std::string shown = driver.Text(arguments.Word());
    // The whole text has to match. Rest turns \n into a line break, so a text of several lines can
    // be given on one.
    if (shown != arguments.Rest()) throw StepError(fmt::format("it reads \"{}\"", shown));
}

const Node* OptionalRoot(Arguments& arguments) {
    // Null stands for no path given, while a path that leads nowhere is left to Require.
    return arguments.HasMore() ? &Require(arguments.Word()) : nullptr;
}

void PrintTree(Driver& driver, Arguments& arguments) {
    for (const std::string& line : ListControls(OptionalRoot(arguments))) driver.print(line);
}

void PrintNodes(Driver& driver, Arguments& arguments) {
    for (const std::string& line : ListNodes(OptionalRoot(arguments))) driver.print(line);
}

void Save(const Picture& picture, const std::string& file) {
    if (!WriteFile(file, picture.EncodePng())) throw StepError("the file cannot be written");
}

void Shot(Driver& driver, Arguments& arguments) {
    const std::string file = arguments.Word();
    Save(driver.Shot(), file);
}

void Snap(Driver& driver, Arguments&) {
    driver.snaps.push_back(driver.Shot());
}

void Sheet(Driver& driver, Arguments& arguments) {
    const std::string file = arguments.Word();
    // Empties the driver's list before anything can fail, so the next sheet starts afresh even
    // after an error.
    const std::vector<Picture> snaps = std::exchange(driver.snaps, {});
    const int count = static_cast<int>(snaps.size());
    if (count == 0) throw StepError("nothing has been snapped");
    // Without a number, all snaps share one row. The limit to count avoids empty columns.
    const int columns = Clamp(RoundToInt(arguments.Number(static_cast<float>(count))), 1, count);
    // Rounds up: 7 snaps in 3 columns give (7 + 2) / 3 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    const int width = snaps.front().width;
    const int height = snaps.front().height;

    Picture sheet(columns * width, rows * height, BLACK);
    // The first row gets the highest y. With 3 columns and 3 rows, snap 4 lands at x = 1 * width,
    // y = (3 - 1 - 1) * height.
    for (int i = 0; i < count; ++i) sheet.Paste(snaps[i], i % columns * width, (rows - 1 - i / columns) * height);
    Save(sheet, file);
}

}  // namespace

void AddLookVerbs(Verbs& verbs) {
    verbs.push_back({"until CONTROL [SECONDS]", Until});
    verbs.push_back({"gone CONTROL [SECONDS]", Gone});
    verbs.push_back({"text CONTROL", PrintText});
    verbs.push_back({"expect CONTROL TEXT", Expect});
    verbs.push_back({"tree [PATH]", PrintTree});
    verbs.push_back({"nodes [PATH]", PrintNodes});
    verbs.push_back({"shot FILE", Shot});
    verbs.push_back({"snap", Snap});
    verbs.push_back({.usage = "sheet FILE [COLUMNS]", .run = Sheet, .needsGame = false});
}

}  // namespace drive
