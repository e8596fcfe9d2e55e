rem SET ghostscript
rem call gmtenv.bat
rem gmtset options: PAPER_MEDIA, PAGE_ORIENTATION, and so on 
REM ******************************************************************************************
