import type { PosDevice } from "../till/tillDevice";

/**
 * How "Open the POS" reaches the till: through a pairing link on the separate till address,
 * at once when this device is paired to the register, after a question when it is paired to
 * another, or by pairing it first when it is not paired at all.
 */
export type TillOpening = "pairingLink" | "open" | "repair" | "pair";

export function tillOpening(tillBase: string, device: PosDevice | null, registerCode: string): TillOpening {
  if (tillBase !== "") return "pairingLink";
  if (device === null) return "pair";
  return device.registerCode === registerCode ? "open" : "repair";
}

/** The label a paired device gets: "Tablet" on a mobile browser, else none. */
export function pairingLabel(userAgent: string): string | null {
  return userAgent.includes("Mobile") ? "Tablet" : null;
}
