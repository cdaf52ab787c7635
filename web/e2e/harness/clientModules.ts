// The client's request and session modules, bundled on their own for the end-to-end specs,
// which load them into a page of the built client to drive them against the local service.
import "../../src/foundation/session/installApiSession";
import { apiFetch } from "../../src/foundation/api/apiFetch";
import { getClientBuildStatus, getMinimumClientBuild } from "../../src/foundation/api/clientBuildGate";
import { fetchMe } from "../../src/foundation/session/currentUser";
import { storeToken } from "../../src/foundation/session/storeToken";
import { businessPieces } from "./businessPieces";
import { reportBlocks } from "./reportBlocks";
import { documentCanvas } from "./documentCanvas";

/** Calls the service and hands back what a spec can compare: status, one header and the body. */
async function request(path: string, init?: RequestInit) {
  try {
    const response = await apiFetch(path, init);
    const text = await response.text();
    return { status: response.status, localCache: response.headers.get("X-Local-Cache"), text };
  } catch (error) {
    return { error: error instanceof Error ? error.message : String(error) };
  }
}

const harness = {
  request,
  fetchMe,
  storeToken,
  clientBuild: () => ({ status: getClientBuildStatus(), minimum: getMinimumClientBuild() }),
  reportBlocks,
  documentCanvas,
  ...businessPieces,
};

export type ClientHarness = typeof harness;

declare global {
  // Global augmentation of the browser's window needs an interface.
  // eslint-disable-next-line @typescript-eslint/consistent-type-definitions
  interface Window {
    kestraneHarness: ClientHarness;
  }
}

window.kestraneHarness = harness;
