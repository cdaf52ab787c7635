/*
 * Builds the JavaScript that gives a page its side of the bridge: a fixed function text, followed
 * by a call of that function with the key and the label. In the page, invoke packs a call through
 * frame and toByteText, posts it to the message handler and unwraps the reply. listen puts its
 * handler in a local map before it asks the shell, and takes it out again if the shell refuses.
 * deliver walks a copy of that map, so handlers may add or remove listeners while an event is
 * going round. A second run in the same page returns early and leaves the first set-up in place.
 */
#include "platform/linux/bridge_script.h"

#include <nlohmann/json.hpp>

namespace kestrane::platform::linux_shell {
namespace {

// Reads KEY and LABEL; everything the page can reach is frozen, and the key
// stays inside this closure.
constexpr std::string_view runtime = R"JS((function (KEY, LABEL) {
  "use strict";
  if (window.__KESTRANE_INTERNALS__) return;
  const channel = window.webkit.messageHandlers.kestrane;
  const post = channel.postMessage.bind(channel);
  const encoder = new TextEncoder();
  const isBytes = (value) => value instanceof ArrayBuffer || ArrayBuffer.isView(value);

  function frame(name, args) {
    const raw = isBytes(args);
    const header = encoder.encode(JSON.stringify({ key: KEY, cmd: String(name), body: raw ? "bytes" : "json" }));
    const body = raw
      ? new Uint8Array(args instanceof ArrayBuffer ? args : args.buffer, args.byteOffset || 0, args.byteLength)
      : encoder.encode(JSON.stringify(args === undefined || args === null ? {} : args));
    const out = new Uint8Array(4 + header.length + body.length);
    new DataView(out.buffer).setUint32(0, header.length, true);
    out.set(header, 4);
    out.set(body, 4 + header.length);
    return toByteText(out);
  }

  // Byte arrays cross to the shell as text with one character per byte.
  function toByteText(bytes) {
    let text = "";
    for (let i = 0; i < bytes.length; i += 0x8000) {
      text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    }
    return text;
  }

  function fromByteText(text) {
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i);
    return bytes;
  }

  // Resolves with the command's JSON result (or a Uint8Array for raw bytes);
  // rejects with the shell's message string.
  function invoke(name, args) {
    return post(frame(name, args)).then((answer) => {
      if (!answer || answer.ok !== true) throw answer && typeof answer.error === "string" ? answer.error : "The shell gave no answer.";
      return answer.bytes === true ? fromByteText(answer.data) : answer.value;
    });
  }

  const listeners = new Map();
  let nextListener = 1;

  function listen(event, handler) {
    const id = nextListener++;
    listeners.set(id, { event: String(event), handler });
    return invoke("event.listen", { event: String(event), handler: id }).then(
      () => () => unlisten(event, id),
      (error) => { listeners.delete(id); throw error; });
  }

  function unlisten(event, id) {
    if (!listeners.delete(id)) return Promise.resolve();
    return invoke("event.unlisten", { event: String(event), handler: id });
  }

  function emit(event, payload) {
    return invoke("event.emit", { event: String(event), payload: payload === undefined ? null : payload });
  }

  function emitTo(target, event, payload) {
    return invoke("event.emit_to", { target: String(target), event: String(event), payload: payload === undefined ? null : payload });
  }

  // The shell calls this with the key to deliver an event to this page.
  function deliver(key, event, payload) {
    if (key !== KEY) return;
    for (const [id, entry] of [...listeners]) {
      if (entry.event !== event) continue;
      try { entry.handler({ event, id, payload }); } catch (error) { setTimeout(() => { throw error; }); }
    }
  }

  const internals = Object.freeze({ invoke, listen, unlisten, emit, emitTo, deliver, windowLabel: LABEL });
  Object.defineProperty(window, "__KESTRANE_INTERNALS__", { value: internals, enumerable: false, configurable: false, writable: false });
  Object.defineProperty(window, "__KESTRANE_SHELL__", { value: true, enumerable: false, configurable: false, writable: false });

  // An element marked data-kestrane-drag-region moves the window when dragged
  // with the primary button, and maximizes or restores it on a double click.
  // The move starts only once the pointer moves with the button held: the
  // window manager takes the pointer over for a move, so starting on the press
  // itself would swallow the second press of a double click.
  let dragArmed = false;
  window.addEventListener("mousedown", (event) => {
    dragArmed = false;
    if (event.button !== 0 || !(event.target instanceof Element)) return;
    const region = event.target.closest("[data-kestrane-drag-region]");
    if (!region || region !== event.target && event.target.closest("button, a, input, select, textarea, [data-kestrane-no-drag]")) return;
    event.preventDefault();
    if (event.detail === 2) {
      invoke("window.internal_toggle_maximize").catch(() => {});
    } else {
      dragArmed = true;
    }
  });
  window.addEventListener("mousemove", (event) => {
    if (!dragArmed) return;
    dragArmed = false;
    if ((event.buttons & 1) === 0) return;
    invoke("window.start_dragging").catch(() => {});
  });
  window.addEventListener("mouseup", () => { dragArmed = false; });

  // Links that would open a new window go to the system's handler when they
  // are web, mail or telephone addresses; everything else stays here.
  window.addEventListener("click", (event) => {
    if (event.defaultPrevented || event.button !== 0 || event.metaKey || event.altKey) return;
    const anchor = event.composedPath().find((node) => node instanceof Element && node.nodeName.toUpperCase() === "A");
    if (!anchor || !anchor.href) return;
    if (anchor.target !== "_blank" && !event.ctrlKey && !event.shiftKey) return;
    let url;
    try { url = new URL(anchor.href); } catch { return; }
    if (!["http:", "https:", "mailto:", "tel:"].includes(url.protocol)) return;
    event.preventDefault();
    invoke("opener.open_url", { url: url.href }).catch(() => {});
  });
}))JS";

}  // namespace

// The key given here goes into the header of each frame the page sends, and deliver compares it
// before it hands on an event. A frame is a four-byte little-endian header length, the JSON
// header, then the body, turned into one character per byte. With the key "k", invoke("a") makes
// the header {"key":"k","cmd":"a","body":"json"}, which is 35 bytes, and the body {}, so the
// message is 4 + 35 + 2 = 41 characters long.
std::string bridge_script(std::string_view key, std::string_view label) {
    // The function text ends with its closing parenthesis, so the argument list added here turns
    // it into a call, and the order must stay key, then label, to match KEY and LABEL. dump()
    // writes each value as a quoted and escaped literal: a label a"b becomes "a\"b" and remains
    // one argument, where plain concatenation would end the string early and break the whole
    // script. An empty value becomes "" and still parses. Both values must be valid UTF-8, because
    // dump() throws on anything else.
    return std::string(runtime) + "(" + nlohmann::json(std::string(key)).dump() + ", " +
           nlohmann::json(std::string(label)).dump() + ");";
}

}  // namespace kestrane::platform::linux_shell
