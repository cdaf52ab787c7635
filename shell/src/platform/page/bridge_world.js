// The shell's end of the command bridge inside a page. It runs in a script
// world of the shell's own, and only in the top frame of the application's
// pages: no page script and no other frame can reach this world, the key or
// the message handler. The page runtime reaches it through a private
// message port, handed over once when the page starts.
//
// The shell wraps this file as a function of KESTRANE_KEY (the key every
// call carries).
/* global KESTRANE_KEY */

const channel = window.webkit.messageHandlers.kestrane;
const post = channel.postMessage.bind(channel);
const encoder = new TextEncoder();
const ports = new MessageChannel();
const page = ports.port1;

// Byte arrays cross to the shell as text with one character per byte.
function toByteText(bytes) {
  let text = "";
  for (let i = 0; i < bytes.length; i += 0x8000) {
    text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
  }
  return text;
}

function frame(name, raw, body) {
  const header = encoder.encode(
    JSON.stringify({ key: KESTRANE_KEY, cmd: name, body: raw ? "bytes" : "json" }),
  );
  const out = new Uint8Array(4 + header.length + body.length);
  new DataView(out.buffer).setUint32(0, header.length, true);
  out.set(header, 4);
  out.set(body, 4 + header.length);
  return toByteText(out);
}

page.onmessage = (event) => {
  const call = event.data;
  if (!call || typeof call.id !== "number" || typeof call.name !== "string") return;
  if (!(call.body instanceof Uint8Array)) return;
  post(frame(call.name, call.raw === true, call.body)).then(
    (answer) => page.postMessage({ id: call.id, answer }),
    () => page.postMessage({ id: call.id, answer: null }),
  );
};

// The shell calls this (in this world) to deliver an event to the page.
Object.defineProperty(window, "__kestraneDeliver", {
  value: (event, payload) => page.postMessage({ event, payload }),
  enumerable: false,
  configurable: false,
  writable: false,
});

window.postMessage({ kestrane: "bridge-port" }, "*", [ports.port2]);
