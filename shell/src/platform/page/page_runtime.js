// The page runtime: what the application's pages see of the shell. It
// defines window.__KESTRANE_INTERNALS__ (invoke, events, the window's label)
// and window.__KESTRANE_SHELL__, the drag regions and the link opener. It
// holds no key: calls go as events on this window to the shell's own script
// world in this page's top frame, and the answers come back the same way.
//
// The shell wraps this file as a function of KESTRANE_WINDOW ({label, bridge})
// and puts it into the top frame of the application's pages only. In a window
// without a bridge (a popup) nothing would ever answer, so calls fail at once.
/* global KESTRANE_WINDOW */

if (!window.__KESTRANE_INTERNALS__) {
  const isBytes = (value) => value instanceof ArrayBuffer || ArrayBuffer.isView(value);
  const waiting = []; // calls made before the shell's world was listening
  const pending = new Map(); // call id -> { resolve, reject }
  const listeners = new Map();
  let ready = false;
  let nextCall = 1;
  let nextListener = 1;

  // Byte arrays cross as Base64, which the engine writes in one step (a
  // megabyte in about a millisecond) and the shell reads as plain ASCII.
  // Taken now, before any page script could replace them.
  const nativeBase64 = Uint8Array.prototype.toBase64;
  const btoaAtStart = window.btoa;
  const toBase64 = (bytes) => {
    if (typeof nativeBase64 === "function") return nativeBase64.call(bytes);
    let text = "";
    for (let i = 0; i < bytes.length; i += 0x8000) {
      text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    }
    return btoaAtStart.call(window, text);
  };

  // A byte answer comes as text with one character per byte.
  const fromByteText = (text) => {
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i);
    return bytes;
  };

  const deliver = (event, payload) => {
    for (const [id, entry] of [...listeners]) {
      if (entry.event !== event) continue;
      try {
        entry.handler({ event, id, payload });
      } catch (error) {
        setTimeout(() => {
          throw error;
        });
      }
    }
  };

  // Texts from the shell's world: a JSON line, then (for a byte answer) the bytes as text.
  const split = (text) => {
    if (typeof text !== "string") return null;
    const end = text.indexOf("\n");
    try {
      return {
        head: JSON.parse(end < 0 ? text : text.slice(0, end)),
        rest: end < 0 ? "" : text.slice(end + 1),
      };
    } catch {
      return null;
    }
  };

  window.addEventListener("kestrane:answer", (event) => {
    const parts = split(event.detail);
    if (!parts || !parts.head) return;
    const call = pending.get(parts.head.id);
    if (!call) return;
    pending.delete(parts.head.id);
    const answer = parts.head.answer;
    if (!answer || answer.ok !== true) {
      call.reject(answer && typeof answer.error === "string" ? answer.error : "The shell gave no answer.");
      return;
    }
    call.resolve(answer.bytes === true ? fromByteText(parts.rest) : answer.value);
  });

  window.addEventListener("kestrane:event", (event) => {
    const parts = split(event.detail);
    if (parts && parts.head && typeof parts.head.event === "string")
      deliver(parts.head.event, parts.head.payload);
  });

  const send = (call) => window.dispatchEvent(new CustomEvent("kestrane:call", { detail: call }));

  window.addEventListener("kestrane:ready", () => {
    if (ready) return;
    ready = true;
    for (const call of waiting.splice(0)) send(call);
  });

  // The arguments as JSON text, or their bytes as Base64.
  const body = (args) => {
    if (!isBytes(args)) return JSON.stringify(args === undefined || args === null ? {} : args) ?? "";
    const buffer = args instanceof ArrayBuffer ? args : args.buffer;
    return toBase64(new Uint8Array(buffer, args.byteOffset || 0, args.byteLength));
  };

  // Resolves with the command's JSON result (or a Uint8Array for raw bytes);
  // rejects with the shell's message string.
  const invoke = (name, args) =>
    new Promise((resolve, reject) => {
      if (KESTRANE_WINDOW.bridge !== true) {
        reject("This window has no access to the shell.");
        return;
      }
      const id = nextCall++;
      const call = JSON.stringify({ id, name: String(name), raw: isBytes(args) }) + "\n" + body(args);
      pending.set(id, { resolve, reject });
      if (ready) send(call);
      else waiting.push(call);
    });

  const unlisten = (event, id) => {
    if (!listeners.delete(id)) return Promise.resolve();
    return invoke("event.unlisten", { event: String(event), handler: id });
  };

  const listen = (event, handler) => {
    const id = nextListener++;
    listeners.set(id, { event: String(event), handler });
    return invoke("event.listen", { event: String(event), handler: id }).then(
      () => () => unlisten(event, id),
      (error) => {
        listeners.delete(id);
        throw error;
      },
    );
  };

  const emit = (event, payload) =>
    invoke("event.emit", { event: String(event), payload: payload === undefined ? null : payload });

  const emitTo = (target, event, payload) =>
    invoke("event.emit_to", {
      target: String(target),
      event: String(event),
      payload: payload === undefined ? null : payload,
    });

  const internals = Object.freeze({
    invoke,
    listen,
    unlisten,
    emit,
    emitTo,
    windowLabel: KESTRANE_WINDOW.label,
  });
  const constant = (value) => ({ value, enumerable: false, configurable: false, writable: false });
  Object.defineProperty(window, "__KESTRANE_INTERNALS__", constant(internals));
  Object.defineProperty(window, "__KESTRANE_SHELL__", constant(true));
  window.dispatchEvent(new CustomEvent("kestrane:hello"));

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
    if (!region) return;
    if (
      region !== event.target &&
      event.target.closest("button, a, input, select, textarea, [data-kestrane-no-drag]")
    ) {
      return;
    }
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
  window.addEventListener("mouseup", () => {
    dragArmed = false;
  });

  // Links that would open a new window go to the system's handler when they
  // are web, mail or telephone addresses; everything else stays here.
  window.addEventListener("click", (event) => {
    if (event.defaultPrevented || event.button !== 0 || event.metaKey || event.altKey) return;
    const anchor = event
      .composedPath()
      .find((node) => node instanceof Element && node.nodeName.toUpperCase() === "A");
    if (!anchor || !anchor.href) return;
    if (anchor.target !== "_blank" && !event.ctrlKey && !event.shiftKey) return;
    let url;
    try {
      url = new URL(anchor.href);
    } catch {
      return;
    }
    if (!["http:", "https:", "mailto:", "tel:"].includes(url.protocol)) return;
    event.preventDefault();
    invoke("opener.open_url", { url: url.href }).catch(() => {});
  });
}
