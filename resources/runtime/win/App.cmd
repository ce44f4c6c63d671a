@echo off
echo This is a placeholder for the player runtime; it does not run projects.
