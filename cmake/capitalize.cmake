# capitalize(VARIABLE TEXT): sets VARIABLE to TEXT with its first letter
# upper-case ("cmodulus" gives "Cmodulus").
function(capitalize variable text)
    string(SUBSTRING "${text}" 0 1 initial)
    string(SUBSTRING "${text}" 1 -1 rest)
    string(TOUPPER "${initial}" initial)
    set(${variable} "${initial}${rest}" PARENT_SCOPE)
endfunction()
