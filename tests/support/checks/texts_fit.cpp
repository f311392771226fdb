/*
 * Checks the texts under a window one by one; a failure names the node and its text and doesn't
 * stop the loop.
 */
#include "support/checks/texts_fit.h"

#include <gtest/gtest.h>

#include "drive/paths.h"
#include "engine/scene/node.h"
#include "engine/ui/text/text.h"

namespace test {

void ExpectTextsFit(std::string_view window) {
    for (engine::Text* text : drive::Require(window).GetAllInChildren<engine::Text>()) {
        EXPECT_FALSE(text->Overflows()) << text->GetNode().Path() << ": " << text->GetText();
    }
}

}  // namespace test
