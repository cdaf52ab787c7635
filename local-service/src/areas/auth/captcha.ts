/** Whether registration, resend and password reset ask for the captcha; tests switch it on. */
export type CaptchaSetup = { enabled: boolean; siteKey: string };

let setup: CaptchaSetup = { enabled: false, siteKey: "" };

export function captchaSetup(): CaptchaSetup {
  return setup;
}

export function setCaptcha(next: CaptchaSetup): void {
  setup = next;
}

/** The token the stand-in widget hands out once its box is ticked. */
export function expectedCaptchaToken(siteKey: string): string {
  return `passed:${siteKey}`;
}

/** True when the captcha is off or the token is the one the widget gave. */
export function captchaPassed(token: unknown): boolean {
  if (!setup.enabled) return true;
  return typeof token === "string" && token === expectedCaptchaToken(setup.siteKey);
}

export function resetCaptcha(): void {
  setup = { enabled: false, siteKey: "" };
}

/**
 * The stand-in of the captcha provider's script: a checkbox widget with the provider's
 * `render`, `reset` and `getResponse`, calling the page's onload callback once loaded.
 */
export const captchaScript = `(function () {
  var widgets = [];
  function render(container, options) {
    var id = widgets.length;
    var label = document.createElement("label");
    label.className = "captcha-standin";
    var box = document.createElement("input");
    box.type = "checkbox";
    box.setAttribute("data-captcha-box", "");
    label.appendChild(box);
    label.appendChild(document.createTextNode(" I'm not a robot"));
    (typeof container === "string" ? document.getElementById(container) : container).appendChild(label);
    var widget = { box: box, token: "" };
    box.addEventListener("change", function () {
      widget.token = box.checked ? "passed:" + options.sitekey : "";
      if (box.checked && options.callback) options.callback(widget.token);
      if (!box.checked && options["expired-callback"]) options["expired-callback"]();
    });
    widgets.push(widget);
    return id;
  }
  function reset(id) {
    var widget = widgets[id === undefined ? 0 : id];
    if (widget) { widget.box.checked = false; widget.token = ""; }
  }
  function getResponse(id) {
    var widget = widgets[id === undefined ? 0 : id];
    return widget ? widget.token : "";
  }
  window.grecaptcha = { render: render, reset: reset, getResponse: getResponse };
  var script = document.currentScript;
  var onload = script && new URL(script.src).searchParams.get("onload");
  if (onload && typeof window[onload] === "function") window[onload]();
})();
`;
