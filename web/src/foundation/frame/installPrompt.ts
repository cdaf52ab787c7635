import { useSyncExternalStore } from "react";
import { isDesktopShell } from "../desktop/shellDetection";

/** The browser's installation offer, kept until the install offer uses it. */
export type InstallPromptEvent = Event & {
  prompt: () => Promise<void>;
  userChoice: Promise<{ outcome: "accepted" | "dismissed" }>;
};

export type InstallPromptState = "prompt" | "ios" | null;

let deferredPrompt: InstallPromptEvent | null = null;
const subscribers = new Set<() => void>();

function notify(): void {
  subscribers.forEach((subscriber) => subscriber());
}

/** Keeps the browser's installation offer for later and drops it once the app is installed. */
export function watchInstallPrompt(target: Window = window): void {
  target.addEventListener("beforeinstallprompt", (event) => {
    event.preventDefault();
    deferredPrompt = event as InstallPromptEvent;
    notify();
  });
  target.addEventListener("appinstalled", () => {
    deferredPrompt = null;
    notify();
  });
}

/** iOS Safari, where installing is done by hand from the share menu. */
export function isIosSafari(userAgent: string, maxTouchPoints: number): boolean {
  const apple = /iPad|iPhone|iPod/.test(userAgent) || (userAgent.includes("Macintosh") && maxTouchPoints > 1);
  return apple && userAgent.includes("Safari") && !/CriOS|FxiOS|EdgiOS/.test(userAgent);
}

function runsInstalled(): boolean {
  const standalone = window.matchMedia?.("(display-mode: standalone)").matches ?? false;
  return standalone || (navigator as Navigator & { standalone?: boolean }).standalone === true;
}

export function installPromptState(): InstallPromptState {
  if (typeof window === "undefined" || isDesktopShell() || runsInstalled()) return null;
  if (deferredPrompt) return "prompt";
  if (isIosSafari(navigator.userAgent, navigator.maxTouchPoints ?? 0)) return "ios";
  return null;
}

function subscribe(subscriber: () => void): () => void {
  subscribers.add(subscriber);
  return () => subscribers.delete(subscriber);
}

export function useInstallPrompt(): InstallPromptState {
  return useSyncExternalStore(subscribe, installPromptState, () => null);
}

/** Shows the kept offer and waits for the user's answer; the offer is then used up. */
export async function promptInstall(): Promise<void> {
  const offer = deferredPrompt;
  if (!offer) return;
  try {
    await offer.prompt();
    await offer.userChoice;
  } finally {
    deferredPrompt = null;
    notify();
  }
}
