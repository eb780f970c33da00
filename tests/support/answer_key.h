// SPDX-License-Identifier: GPL-3.0-or-later
// The answers of a printed answer key as a student types them, so that a test can type a
// key's answers into the practice and see them marked.
#pragma once

#include <string>
#include <vector>

// A value of the key as the student types it: "19°20'" is "19 20", "+51°49'" "+51 49",
// "27°06'  (-) sign of F" "-27 06", "54.3°" "54.3", "-3'" "-3", "3 NM Toward, Ho>Hc" "3 T",
// "0 NM, Ho = Hc" "0 A".
std::string typed_answer(std::string value);

// The answers of an answer key's page, in the order of the form: each step's row begins as
// the practice screen begins it, then the value. Fewer than the form's steps when a row is
// missing.
std::vector<std::string> key_answers(const std::string& page);
