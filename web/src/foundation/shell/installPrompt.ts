/** The browser's installation offer, kept until the install offer uses it. */
export type InstallPromptEvent = Event & {
  prompt: () => Promise<void>;
  userChoice: Promise<{ outcome: "accepted" | "dismissed" }>;
};

let deferredPrompt: InstallPromptEvent | null = null;
let installed = false;

export function pendingInstallPrompt(): InstallPromptEvent | null {
  return deferredPrompt;
}

export function wasInstalled(): boolean {
  return installed;
}

/** Keeps the browser's installation offer for later and notes a completed installation. */
export function watchInstallPrompt(target: Window = window): void {
  target.addEventListener("beforeinstallprompt", (event) => {
    event.preventDefault();
    deferredPrompt = event as InstallPromptEvent;
  });
  target.addEventListener("appinstalled", () => {
    deferredPrompt = null;
    installed = true;
  });
}
