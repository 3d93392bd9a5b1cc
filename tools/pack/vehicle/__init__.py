"""Turns the vehicle models under assets/pictures/vehicles into drawings: see families/vehicles.py."""
