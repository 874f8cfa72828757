-- A chunk that raises when it runs.
error("falha proposital")
