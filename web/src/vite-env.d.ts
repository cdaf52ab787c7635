/// <reference types="vite/client" />

// Declaration merging with Vite's own types needs interfaces here.
interface ImportMetaEnv {
  /** Origin of the REST service the client talks to, e.g. "http://127.0.0.1:8787". */
  readonly VITE_API_ORIGIN?: string;
}

interface ImportMeta {
  readonly env: ImportMetaEnv;
}
