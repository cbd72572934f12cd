#pragma once
// Which of the two pets of the house a call is about.
enum class PetKind { dog, cat };
