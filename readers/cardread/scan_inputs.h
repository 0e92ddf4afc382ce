#pragma once
// cardread's inputs made a list of image paths: a file stands for itself, a
// folder for its image files in name order, "-" for the paths on `list`
// (standard input), one a line.
#include <istream>
#include <string>
#include <vector>

/// The image paths `inputs` name. A folder that cannot be listed sets
/// `problem` and gives what was found before it.
std::vector<std::string> ExpandInputs(const std::vector<std::string>& inputs, std::istream& list, std::string& problem);
