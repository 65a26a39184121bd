// The eleven built-in quizzes: one per body of the orbital table, in its order, then the aurora.
#include "quiz/QuizEngine.h"

// Fills the store: each NewQuiz appends an empty quiz and makes it the target of the AddQuestion
// calls that follow, so a question belongs to the nearest NewQuiz above it. The last argument is
// the number of the right alternative counted from 1, stored as given, so reordering alternatives
// means changing it too. Each quiz holds ten questions, which is the most a run can ask, since
// TQuizGame::Initialize refuses a larger number. The status text also counts out of 10. QString
// reads these literals as UTF-8, so the degree signs depend on the encoding of the source.
THardCodedQuizManager::THardCodedQuizManager()
{
    // The name is also the lookup key, compared without regard to case. A second quiz called "sun"
    // would never be found by name, because the first match wins.
    NewQuiz("Sun");
    AddQuestion("What is the distance from Earth?", "100 milliom km", "150 million km", "200 million km", "250 million km", 2);
    // Light covers 150 million km at about 300,000 km/s in 500 seconds, a little over 8 minutes,
    // hence number 3.
    AddQuestion("How long time does it take light to travel to Earth?", "3 minutes", "4 minutes", "8 minutes", "10 minutes", 3);
    // At the 400 km/s given in the Aurora quiz, 150 million km takes 375,000 seconds, or about 4.3
    // days, which falls inside number 1.
    AddQuestion("Solar wind travel time to Earth?", "3-5 days", "5-10 days", "10-12 days", "14 days", 1);
    AddQuestion("How old is it?", "4.5 billion years", "5.2 billion years", "6.4 billion years", "8.7 billion years", 1);
    AddQuestion("What is the name of the process by which it creates energy?", "Nuclear Fission", "Nuclear Fusion", "Heliosynthesis", "Photosynthesis", 2);
    AddQuestion("Who is the Greek God of Sun?", "Eros", "Zeus", "Artmemis", "Helios", 4);
    AddQuestion("The eleven year Sunspots cycle is related to?", "Time", "Activity", "Frequency", "Brightness", 2);
    AddQuestion("What is the hottest region?", "Core", "Radiative zone", "Convection zone", "Photosphere", 1);
    // Limited to the atmosphere, so it does not clash with the core being the answer above. The
    // corona exceeds a million degrees, while the photosphere is near 5,500 °C.
    AddQuestion("What is the hottest atmospheric region?", "Photosphere", "Chromosphere", "Corona", "Heliosphere", 3);
    AddQuestion("Sunspots are surface areas that are?", "Solid", "Radiative", "Hotter", "Cooler", 4);

    NewQuiz("Moon");
    AddQuestion("What is the distance from Earth?", "About 38,400 km", "About 384,400 km", "About 1.5 million km", "About 150 million km", 2);
    // This is the orbit relative to the stars, about 27.3 days. From new moon to new moon takes
    // about 29.5 days, so that figure must not be added as a wrong alternative.
    AddQuestion("What is the orbit period around Earth?", "About 7 days", "About 14 days", "About 27 days", "About 365 days", 3);
    // Six landings with two walkers each make 12.
    AddQuestion("How many people have walked on it?", "1", "11", "12", "14", 3);
    // Read this together with the next question: +127 °C and -173 °C are 400 K and 100 K.
    AddQuestion("What is the temperature on the day side?", "About -20 °C", "About +20 °C", "About +127 °C", "About +460 °C", 3);
    AddQuestion("What is the temperature on the dark side?", "About -173 °C", "About -60 °C", "About 0 °C", "About -270 °C", 1);
    AddQuestion("How old is it?", "About 65 million years", "About 1 billion years", "About 13.8 billion years", "About 4.5 billion years", 4);
    AddQuestion("What is the largest dark area?", "Mare Tranquillitatis", "Oceanus Procellarum", "Mare Crisium", "Mare Nectaris", 2);
    // Number 3 is the mean density of Earth, a wrong alternative that is easily mistaken for the
    // right one.
    AddQuestion("What is the density?", "1.0 g/cm³", "3.3 g/cm³", "5.5 g/cm³", "7.9 g/cm³", 2);
    AddQuestion("The gravity mainly affects Earth?", "The aurora", "The magnetic field", "The tides", "The length of the year", 3);
    // Here the Moon enters the shadow of Earth. In a solar eclipse, number 1, it is the Moon's
    // shadow that falls on Earth.
    AddQuestion("What happens when it passes Umbra?", "A total solar eclipse", "A total lunar eclipse", "A new moon", "A meteor shower", 2);

    NewQuiz("Mercury");
    // The planets from Mercury to Neptune share this question, but the four positions offered
    // shift outwards with the planet. The right number is therefore 1 for Mercury, 2 for Venus, 3
    // from Mars to Uranus and 4 for Neptune.
    AddQuestion("What is the position in the Solar system?", "First planet from the Sun", "Second planet from the Sun", "Third planet from the Sun", "Fourth planet from the Sun", 1);
    // The four periods are those of Mercury, Venus, Earth and Mars in that order. Venus and Mars
    // reuse the same texts with numbers 2 and 4, so a changed figure has to be changed in three
    // quizzes.
    AddQuestion("How long does a year take?", "About 88 Earth days", "About 225 Earth days", "About 365 Earth days", "About 687 Earth days", 1);
    AddQuestion("What is the approximate size compared to Earth?", "About the same diameter", "About 0.4 times Earth's diameter", "About 2 times Earth's diameter", "About 11 times Earth's diameter", 2);
    AddQuestion("In Roman mythology, what was it?", "The god of war", "The king of the gods", "The messenger of the gods", "The god of the sea", 3);
    AddQuestion("Which surface does it resemble most?", "Earth's surface", "The Moon's surface", "Venus' surface", "Jupiter's cloud tops", 2);
    // Must agree with the same question under Venus, where the answer is number 1: the mean of 167
    // °C here is below the 464 °C there.
    AddQuestion("How hot is it in the Solar system?", "The hottest planet", "The second hottest planet", "The third hottest planet", "The coldest planet", 2);
    AddQuestion("What is the air like?", "Thick carbon dioxide", "Mostly nitrogen and oxygen", "Mostly hydrogen and helium", "Almost none, only a very thin exosphere", 4);
    AddQuestion("What is the mean surface temperature?", "About -65 °C", "About 15 °C", "About 167 °C", "About 464 °C", 3);
    // The word sidereal matters: Mercury turns three times in two of its years, so 88 × 2 / 3
    // gives about 59 days, while sunrise to sunrise takes about 176.
    AddQuestion("How long is one rotation (sidereal day)?", "About 10 hours", "About 24 hours", "About 59 Earth days", "About 365 Earth days", 3);
    AddQuestion("Planet classification?", "Gas giant", "Ice giant", "Dwarf planet", "Terrestrial planet", 4);

    NewQuiz("Venus");
    AddQuestion("What is the position in the Solar system?", "First planet from the Sun", "Second planet from the Sun", "Third planet from the Sun", "Fourth planet from the Sun", 2);
    AddQuestion("What is the mean surface temperature?", "About 15 °C", "About 100 °C", "About 464 °C", "About 1200 °C", 3);
    // Venus is hotter than Mercury although it lies farther from the Sun, because its thick carbon
    // dioxide air holds the heat.
    AddQuestion("How hot is it in the Solar system?", "The hottest planet", "The second hottest planet", "The third hottest planet", "The coldest planet", 1);
    AddQuestion("In Roman mythology, what was it?", "The goddess of the hunt", "The goddess of love and beauty", "The goddess of wisdom", "The queen of the gods", 2);
    AddQuestion("Planet classification?", "Terrestrial planet", "Gas giant", "Ice giant", "Dwarf planet", 1);
    AddQuestion("How many moons?", "One", "Two", "Four", "None", 4);
    // Longer than the 225-day year in the next question, and both are right: Venus turns very
    // slowly, and backwards. Its solar day is only about 117 Earth days, hence the word sidereal.
    AddQuestion("How long is one rotation (sidereal day)?", "About 10 hours", "About 24 hours", "About 30 Earth days", "About 243 Earth days", 4);
    AddQuestion("How long does a year take?", "About 88 Earth days", "About 225 Earth days", "About 365 Earth days", "About 687 Earth days", 2);
    AddQuestion("What is the approximate size compared to Earth?", "About 0.4 times Earth's diameter", "About 0.95 times Earth's diameter", "About 2 times Earth's diameter", "About 4 times Earth's diameter", 2);
    // Telescopes came into use shortly before 1610, which rules out 1543. The later years are
    // those in which Uranus and Neptune were discovered.
    AddQuestion("When were its phases first seen through a telescope?", "1543", "1610", "1781", "1846", 2);

    NewQuiz("Mars");
    AddQuestion("What is the position in the Solar system?", "Second planet from the Sun", "Third planet from the Sun", "Fourth planet from the Sun", "Fifth planet from the Sun", 3);
    AddQuestion("What is the mean surface temperature?", "About -65 °C", "About -140 °C", "About 15 °C", "About 167 °C", 1);
    AddQuestion("In Roman mythology, what was it?", "The messenger of the gods", "The god of war", "The god of the sea", "The god of the underworld", 2);
    AddQuestion("Planet classification?", "Gas giant", "Terrestrial planet", "Ice giant", "Dwarf planet", 2);
    AddQuestion("How many moons?", "None", "One", "Two", "Four", 3);
    // One turn takes about 24 hours 37 minutes, and 37 / 60 rounds to 0.6.
    AddQuestion("How long is one day?", "About 10 hours", "About 24.6 hours", "About 59 Earth days", "About 243 Earth days", 2);
    AddQuestion("How long does a year take?", "About 88 Earth days", "About 225 Earth days", "About 365 Earth days", "About 687 Earth days", 4);
    AddQuestion("What is the approximate size compared to Earth?", "About half of Earth's diameter", "About the same diameter", "About 2 times Earth's diameter", "About 4 times Earth's diameter", 1);
    // The distances offered are those of Mercury, Venus, Mars and Jupiter, so each wrong
    // alternative is a real planet's figure.
    AddQuestion("What is the distance to the Sun?", "About 58 million km", "About 108 million km", "About 228 million km", "About 778 million km", 3);
    AddQuestion("What is the mass compared to Earth?", "About 0.01 times Earth's mass", "About 0.8 times Earth's mass", "About 3 times Earth's mass", "About 0.11 times Earth's mass", 4);

    NewQuiz("Jupiter");
    AddQuestion("What is the position in the Solar system?", "Third planet from the Sun", "Fourth planet from the Sun", "Fifth planet from the Sun", "Sixth planet from the Sun", 3);
    AddQuestion("What is the mean surface temperature?", "About 20 °C", "About -110 °C", "About -220 °C", "About 460 °C", 2);
    AddQuestion("In Roman mythology, what was it?", "The king of the gods", "The god of war", "The messenger of the gods", "The god of the sea", 1);
    AddQuestion("Planet classification?", "Terrestrial planet", "Gas giant", "Ice giant", "Dwarf planet", 2);
    // Counts of known moons grow as new ones are announced, so the right alternative here and in
    // the quizzes of the outer planets can go out of date. Number 1 counts just the four large
    // Galilean moons.
    AddQuestion("How many known moons?", "4", "About 16", "About 60", "About 95", 4);
    AddQuestion("How long is one day?", "About 10 hours", "About 17 hours", "About 24 hours", "About 59 Earth days", 1);
    // Agrees with the distance below: 778 million km is about 5.2 times Earth's distance, and 5.2
    // to the power 1.5 is about 11.9 years by Kepler's third law.
    AddQuestion("How long does a year take?", "About 1.9 Earth years", "About 11.9 Earth years", "About 29.5 Earth years", "About 84 Earth years", 2);
    AddQuestion("What is the approximate size compared to Earth?", "About 2 times Earth's diameter", "About 4 times Earth's diameter", "About 11 times Earth's diameter", "About 110 times Earth's diameter", 3);
    AddQuestion("What is the distance to the Sun?", "About 228 million km", "About 778 million km", "About 2.9 billion km", "About 4.5 billion km", 2);
    AddQuestion("What is the mass compared to Earth?", "About 15 times Earth's mass", "About 95 times Earth's mass", "About 318 times Earth's mass", "About 3000 times Earth's mass", 3);

    NewQuiz("Saturn");
    AddQuestion("What is the position in the Solar system?", "Fourth planet from the Sun", "Fifth planet from the Sun", "Sixth planet from the Sun", "Seventh planet from the Sun", 3);
    AddQuestion("What is the mean surface temperature?", "About 15 °C", "About -60 °C", "About -140 °C", "About -225 °C", 3);
    // Asks for the Greek counterpart because Saturn is itself the Roman name. Most of the other
    // planets are asked about in Roman mythology, so the wording cannot be copied between quizzes
    // unchanged.
    AddQuestion("In Greek mythology, which God?", "Zeus", "Cronus", "Ares", "Poseidon", 2);
    AddQuestion("Planet classification?", "Terrestrial planet", "Ice giant", "Dwarf planet", "Gas giant", 4);
    AddQuestion("How many known moons?", "About 10", "About 30", "About 60", "274", 4);
    AddQuestion("How long is one day?", "About 11 hours", "About 17 hours", "About 24 hours", "About 6 Earth days", 1);
    AddQuestion("How long does a year take?", "About 11.9 Earth years", "About 29.5 Earth years", "About 84 Earth years", "About 165 Earth years", 2);
    // Measured across the globe at the equator, without the rings: about 120,500 km against 12,756
    // km for Earth.
    AddQuestion("What is the approximate size compared to Earth?", "About 2 times Earth's diameter", "About 4 times Earth's diameter", "About 9.4 times Earth's diameter", "About 30 times Earth's diameter", 3);
    AddQuestion("What is the distance to the Sun?", "About 150 million km", "About 778 million km", "About 1.4 billion km", "About 4.5 billion km", 3);
    AddQuestion("What is the mass compared to Earth?", "About 9 times Earth's mass", "About 95 times Earth's mass", "About 318 times Earth's mass", "About 1000 times Earth's mass", 2);

    NewQuiz("Uranus");
    AddQuestion("What is the position in the Solar system?", "Fifth planet from the Sun", "Sixth planet from the Sun", "Seventh planet from the Sun", "Eighth planet from the Sun", 3);
    // Number 4 is absolute zero rounded to a whole degree, so it cannot be a planet's mean
    // temperature. Neptune and Pluto offer it as well.
    AddQuestion("What is the mean surface temperature?", "About -65 °C", "About -110 °C", "About -195 °C", "About -273 °C", 3);
    AddQuestion("In Greek mythology, what was it?", "The god of the sky", "The god of the sea", "The god of the underworld", "The god of war", 1);
    AddQuestion("Planet classification?", "Terrestrial planet", "Super-Earth", "Ice giant", "Dwarf planet", 3);
    AddQuestion("How many known moons?", "5", "15", "About 28", "About 80", 3);
    AddQuestion("How long is one day?", "About 10 hours", "About 17 hours", "About 24 hours", "About 243 Earth days", 2);
    // The periods are those of Saturn, Uranus, Neptune and Pluto. Neptune repeats the list with
    // number 3.
    AddQuestion("How long does a year take?", "About 29.5 Earth years", "About 84 Earth years", "About 165 Earth years", "About 248 Earth years", 2);
    AddQuestion("What is the approximate size compared to Earth?", "About 2 times Earth's diameter", "About 4 times Earth's diameter", "About 11 times Earth's diameter", "About 20 times Earth's diameter", 2);
    AddQuestion("What is the distance to the Sun?", "About 1.4 billion km", "About 2.9 billion km", "About 4.5 billion km", "About 5.9 billion km", 2);
    AddQuestion("What is the mass compared to Earth?", "About 4 times Earth's mass", "About 14.5 times Earth's mass", "About 95 times Earth's mass", "About 318 times Earth's mass", 2);

    NewQuiz("Neptune");
    AddQuestion("What is the position in the Solar system?", "Fifth planet from the Sun", "Sixth planet from the Sun", "Seventh planet from the Sun", "Eighth planet from the Sun", 4);
    AddQuestion("What is the mean surface temperature?", "About -20 °C", "About -90 °C", "About -200 °C", "About -273 °C", 3);
    AddQuestion("In Roman mythology, what was it?", "The god of the sky", "The god of the sea", "The god of war", "The king of the gods", 2);
    AddQuestion("Planet classification?", "Ice giant", "Terrestrial planet", "Super-Earth", "Dwarf planet", 1);
    AddQuestion("How many known moons?", "1", "6", "16", "60", 3);
    AddQuestion("How long is one day?", "About 10 hours", "About 16 hours", "About 24 hours", "About 6 Earth days", 2);
    AddQuestion("How long does a year take?", "About 29.5 Earth years", "About 84 Earth years", "About 165 Earth years", "About 248 Earth years", 3);
    // Neptune is slightly smaller than Uranus but heavier, so 3.9 against 4 in diameter and 17
    // against 14.5 in mass do not contradict each other.
    AddQuestion("What is the approximate size compared to Earth?", "About 2 times Earth's diameter", "About 3.9 times Earth's diameter", "About 9.4 times Earth's diameter", "About 11 times Earth's diameter", 2);
    AddQuestion("What is the distance to the Sun?", "About 1.4 billion km", "About 2.9 billion km", "About 4.5 billion km", "About 5.9 billion km", 3);
    AddQuestion("What is the mass compared to Earth?", "About 4 times Earth's mass", "About 17 times Earth's mass", "About 95 times Earth's mass", "About 318 times Earth's mass", 2);

    NewQuiz("Pluto");
    // Pluto is not counted as a planet, so regions replace the ordinal positions used in the
    // planets' quizzes.
    AddQuestion("What is the position in the Solar system?", "In the asteroid belt", "Between Jupiter and Saturn", "Beyond Neptune, in the Kuiper belt", "In the Oort cloud", 3);
    AddQuestion("What is the mean surface temperature?", "About -65 °C", "About -110 °C", "About -225 °C", "About -273 °C", 3);
    AddQuestion("In Roman mythology, what was it?", "The god of the sea", "The god of the underworld", "The god of the sky", "The messenger of the gods", 2);
    AddQuestion("Planet classification?", "Terrestrial planet", "Gas giant", "Ice giant", "Dwarf planet", 4);
    AddQuestion("How many known moons?", "None", "1", "5", "14", 3);
    AddQuestion("How long is one day?", "About 10 hours", "About 24 hours", "About 6.4 Earth days", "About 59 Earth days", 3);
    AddQuestion("How long does a year take?", "About 84 Earth years", "About 165 Earth years", "About 248 Earth years", "About 1000 Earth years", 3);
    // About 2,377 km against 12,742 km gives 0.19.
    AddQuestion("What is the approximate size compared to Earth?", "About 0.19 times Earth's diameter", "About half of Earth's diameter", "About the same diameter", "About 2 times Earth's diameter", 1);
    // About 39.4 times Earth's distance, which to the power 1.5 gives roughly the 248 years of the
    // question above.
    AddQuestion("What is the distance to the Sun?", "About 778 million km", "About 1.4 billion km", "About 2.9 billion km", "About 5.9 billion km", 4);
    AddQuestion("What is the mass compared to Earth?", "About 0.002 times Earth's mass", "About 0.1 times Earth's mass", "About 0.5 times Earth's mass", "About 2 times Earth's mass", 1);

    NewQuiz("Aurora");
    AddQuestion("What is the source of the aurora?", "The Moon", "The Sun", "Lightning", "Sunlight reflected from polar ice", 2);
    AddQuestion("The solar wind consist of?", "Dust and ice grains", "Neutral oxygen atoms", "Mainly electrons and protons", "Only light", 3);
    AddQuestion("What is the speed of the solar wind?", "About 4 km/s", "About 40 km/s", "About 400 km/s", "About 300,000 km/s", 3);
    AddQuestion("What are the solar wind particle impact areas called on Earth?", "Van Allen belts", "Auroral ovals", "Polar vortices", "Jet streams", 2);
    AddQuestion("How many aurora ovals do we have?", "One", "Two", "Three", "Four", 2);
    AddQuestion("How is auroral light produced?", "Sunlight reflected from polar ice", "Particles exciting gases in the upper air", "Lightning in high clouds", "Burning meteors", 2);
    // This question and the next offer identical texts and differ just in the side of Earth and
    // the right number. The night side is dominated by the green oxygen line.
    AddQuestion("What is the strongest emission line in night side aurora?", "OI 557.7 nm", "OI 630.0 nm", "N2+ 427.8 nm", "H 656.3 nm", 1);
    // Day-side particles tend to be less energetic and stop higher up, where the air is thin
    // enough for the slow red oxygen line to shine.
    AddQuestion("What is the strongest emission line in day side aurora?", "OI 557.7 nm", "OI 630.0 nm", "N2+ 427.8 nm", "H 656.3 nm", 2);
    AddQuestion("What is the center of the Borealis oval?", "The Geographical North Pole", "Geomagnetic pole (Magnetic NP)", "Geomagnetic pole (Magnetic SP)", "North Canada", 2);
    AddQuestion("What is the center of the Australis oval?", "The Geographical South Pole", "Geomagnetic pole (Magnetic NP)", "Geomagnetic pole (Magnetic SP)", "McMurdo Research Station", 3);
}
