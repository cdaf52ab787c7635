import { loadShellBridge } from "../../foundation/desktop/loadShellBridge";
import { isDesktopShell } from "../../foundation/desktop/shellDetection";
import { translate } from "../../foundation/i18n/i18n";

/** Where TallyPrime listens when it is set as a server on this computer. */
export const TALLY_ADDRESS = "http://localhost:9000";

const CONNECT_TIMEOUT_MS = 15_000;

/**
 * Sends one XML request to the TallyPrime server on this computer through the desktop app's
 * HTTP client and returns the answer's text. Rejects with a message the user can act on.
 */
export async function tallyRequest(xml: string, address: string = TALLY_ADDRESS): Promise<string> {
  if (!isDesktopShell()) {
    throw new Error(
      translate(
        "label.tally_desktop_only",
        "Tally can only be reached from the desktop app, because it runs on your own machine.",
      ),
    );
  }
  let text: string;
  try {
    const bridge = await loadShellBridge();
    const answer = await bridge.fetchLocal({
      url: address,
      method: "POST",
      headers: [["Content-Type", "text/xml; charset=utf-8"]],
      body: xml,
      connectTimeout: CONNECT_TIMEOUT_MS,
    });
    text = answer.text;
  } catch {
    throw new Error(
      translate(
        "label.tally_unreachable",
        'Could not reach Tally at {{address}}. Check that TallyPrime is running and that F12 → Configure → Data Synchronization → "Set as Server" is enabled.',
        { address },
      ),
    );
  }
  if (text.trim() === "") {
    throw new Error(
      translate("label.tally_empty_response", "Tally at {{address}} returned an empty response.", {
        address,
      }),
    );
  }
  return text;
}
