#pragma once

// Makes the tool's windows use the small sans-serif face of 8 points that
// their layouts were drawn for, so that every caption fits its box.
void useToolFont();
