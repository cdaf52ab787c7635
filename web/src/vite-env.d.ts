/// <reference types="vite/client" />

// Declaration merging with Vite's own types needs interfaces here.
interface ImportMetaEnv {
  /** Origin of the REST service the client talks to, e.g. "http://127.0.0.1:8787". */
  readonly VITE_API_ORIGIN?: string;
  /** Origin of the web application for pages opened in the system browser; defaults to the API origin. */
  readonly VITE_WEB_APP_ORIGIN?: string;
  /** Name of this build of the client, e.g. "20261112T1650Z.016f59e17". */
  readonly VITE_CLIENT_BUILD_ID?: string;
  /** The bank-connection provider's link script (https; plain http only on this machine, for the stand-in). */
  readonly VITE_PLAID_LINK_SCRIPT_URL?: string;
}

interface ImportMeta {
  readonly env: ImportMetaEnv;
}
