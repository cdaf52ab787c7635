// The shell's end of the command bridge inside a page. It runs in a script
// world of the shell's own, and only in the top frame of the application's
// pages: no page script and no other frame can reach this world, the key or
// the message handler. The page runtime and this world talk through events
// on the window they share, dispatched at once, each carrying one text; a
// frame of another origin cannot dispatch on this window. (A message port would
// cost the engine a trip through another process for every message, which
// made a small call slower than an HTTP request on loopback.)
//
// The shell wraps this file as a function of KESTRANE_KEY (the key every
// call carries).
/* global KESTRANE_KEY */

const channel = window.webkit.messageHandlers.kestrane;
const post = channel.postMessage.bind(channel);
const toPage = (type, text) => window.dispatchEvent(new CustomEvent(type, { detail: text }));

// A call crosses as one text: its header line, then the arguments' JSON as
// it is, or the bytes as Base64.
function frame(name, raw, body) {
  const header = JSON.stringify({ key: KESTRANE_KEY, cmd: name, body: raw ? "bytes" : "json" });
  return header + "\n" + body;
}

// An answer crosses as its JSON line, then a byte answer's bytes as text.
function answerText(id, answer) {
  const bytes = !!answer && answer.bytes === true && typeof answer.data === "string";
  const head = bytes ? { ok: answer.ok, bytes: true } : answer;
  return JSON.stringify({ id, answer: head }) + "\n" + (bytes ? answer.data : "");
}

// The page's call: its JSON line ({ id, name, raw }), then its body text.
window.addEventListener("kestrane:call", (event) => {
  const text = event.detail;
  if (typeof text !== "string") return;
  const split = text.indexOf("\n");
  let call;
  try {
    call = JSON.parse(split < 0 ? text : text.slice(0, split));
  } catch {
    return;
  }
  if (!call || typeof call.id !== "number" || typeof call.name !== "string") return;
  const body = split < 0 ? "" : text.slice(split + 1);
  post(frame(call.name, call.raw === true, body)).then(
    (answer) => toPage("kestrane:answer", answerText(call.id, answer)),
    () => toPage("kestrane:answer", answerText(call.id, null)),
  );
});

// The shell calls this (in this world) to deliver an event to the page.
Object.defineProperty(window, "__kestraneDeliver", {
  value: (event, payload) => toPage("kestrane:event", JSON.stringify({ event, payload })),
  enumerable: false,
  configurable: false,
  writable: false,
});

// Whichever of the two scripts starts second finds the other listening.
window.addEventListener("kestrane:hello", () => toPage("kestrane:ready", ""));
toPage("kestrane:ready", "");
