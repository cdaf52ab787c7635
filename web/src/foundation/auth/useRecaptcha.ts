import { useCallback, useEffect, useRef, useState } from "react";

type Widgets = {
  render: (container: HTMLElement, options: Record<string, unknown>) => number;
  reset: (id?: number) => void;
};

type CaptchaWindow = Window & { grecaptcha?: Widgets; kestraneRecaptchaOnload?: () => void };

/** The captcha provider's script, set at build time; local runs and tests use the service's stand-in. */
export const captchaScriptUrl: string = (import.meta.env.VITE_CAPTCHA_SCRIPT_URL as string | undefined) ?? "";

export type Recaptcha = {
  attach: (element: HTMLDivElement | null) => void;
  token: string;
  reset: () => void;
};

/** The captcha checkbox, loaded and rendered only while enabled and given a site key. */
export function useRecaptcha(siteKey: string | null | undefined, enabled: boolean): Recaptcha {
  const [token, setToken] = useState("");
  const [container, setContainer] = useState<HTMLDivElement | null>(null);
  const widgetId = useRef<number | null>(null);

  useEffect(() => {
    if (!enabled || !siteKey || captchaScriptUrl === "" || container === null) return;
    const page = window as CaptchaWindow;
    const render = () => {
      if (widgetId.current !== null || container === null || !page.grecaptcha) return;
      widgetId.current = page.grecaptcha.render(container, {
        sitekey: siteKey,
        callback: (value: string) => setToken(value),
        "expired-callback": () => setToken(""),
        "error-callback": () => setToken(""),
      });
    };
    // A script still loading calls the newest render step.
    page.kestraneRecaptchaOnload = render;
    if (document.querySelector("script[data-recaptcha]")) {
      render();
      return;
    }
    const script = document.createElement("script");
    const url = new URL(captchaScriptUrl, window.location.href);
    url.searchParams.set("onload", "kestraneRecaptchaOnload");
    url.searchParams.set("render", "explicit");
    script.src = url.href;
    script.async = true;
    script.dataset.recaptcha = "true";
    document.head.appendChild(script);
  }, [enabled, siteKey, container]);

  const reset = useCallback(() => {
    setToken("");
    const page = window as CaptchaWindow;
    if (widgetId.current !== null) page.grecaptcha?.reset(widgetId.current);
  }, []);

  return { attach: setContainer, token, reset };
}
