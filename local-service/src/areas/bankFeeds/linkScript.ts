/**
 * The stand-in of the bank-connection provider's link script, so that no run or test reaches the
 * provider. `Plaid.create` returns a handler whose `open` shows a small dialog: connecting calls
 * `onSuccess` with a public token the stand-in service accepts, closing calls `onExit` without an
 * error, and the failing choice calls `onExit` with the provider's error fields.
 */
export const linkScript = `(function () {
  function create(config) {
    var overlay = null;
    function close() {
      if (overlay && overlay.parentNode) overlay.parentNode.removeChild(overlay);
      overlay = null;
    }
    function button(text, onClick) {
      var element = document.createElement("button");
      element.type = "button";
      element.textContent = text;
      element.style.margin = "4px";
      element.addEventListener("click", onClick);
      return element;
    }
    function open() {
      close();
      overlay = document.createElement("div");
      overlay.setAttribute("role", "dialog");
      overlay.setAttribute("aria-label", "Bank connection stand-in");
      overlay.style.cssText = "position:fixed;inset:0;z-index:3000;display:flex;align-items:center;justify-content:center;background:rgba(0,0,0,.4)";
      var box = document.createElement("div");
      box.style.cssText = "background:#fff;color:#000;padding:16px;border-radius:8px;min-width:280px";
      var title = document.createElement("p");
      title.textContent = config.receivedRedirectUri ? "Back from the bank's website" : "Choose your bank";
      box.appendChild(title);
      box.appendChild(button("Connect Harbor Test Bank", function () {
        config.onSuccess("public-standin-" + config.token, { institution: { name: "Harbor Test Bank" } });
      }));
      box.appendChild(button("Fail", function () {
        config.onExit({ error_message: "INSTITUTION_DOWN", display_message: "The bank is not answering right now." }, {});
      }));
      box.appendChild(button("Close", function () {
        config.onExit(null, {});
      }));
      overlay.appendChild(box);
      document.body.appendChild(overlay);
    }
    window.__linkStandin = { token: config.token, receivedRedirectUri: config.receivedRedirectUri || null };
    return { open: open, exit: function () { close(); config.onExit(null, {}); }, destroy: close };
  }
  window.Plaid = { create: create };
})();
`;
