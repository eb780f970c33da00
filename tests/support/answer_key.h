// SPDX-License-Identifier: GPL-3.0-or-later
// The answers of a printed answer key as a student types them, so that a test can type a
// key's answers into the practice and see them marked.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "practice/worked_form.h"

// A value of the key as the student types it: "19°20'" is "19 20", "+51°49'" "+51 49",
// "27°06'  (-) sign of F" "-27 06", "54.3°" "54.3", "-3'" "-3", "3 NM Toward, Ho>Hc" "3 T",
// "0 NM, Ho = Hc" "0 A"; a whole sight's "200°14.5'" "200 14.5", "+1.5'" "+1.5", "12°20.0' N"
// "12 20.0" and "21° S" "21" (the name is the sight's).
std::string typed_answer(std::string value);

// The answers of an answer key's page, in the order of the form: each step's row begins as
// the practice screen begins it, then the value. Fewer than the form's steps when a row is
// missing.
std::vector<std::string> key_answers(const std::string& page);
// The same for a form of those steps, numbered as on it.
std::vector<std::string> key_answers(const std::string& page, std::span<const Step> form);
