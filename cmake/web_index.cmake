# cmake -DSHELL=shell.html -DOUT=index.html -P web_index.cmake: the page with its script beside it.
file(READ ${SHELL} page)
string(REPLACE "{{{ SCRIPT }}}" "<script async src=\"rotolamento.js\"></script>" page "${page}")
file(WRITE ${OUT} "${page}")
