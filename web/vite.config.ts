import react from "@vitejs/plugin-react";
import { defineConfig } from "vite";

// Assets use absolute paths ("/assets/…") so that every client route, at any
// depth, loads the same files, in the desktop shell (app://localhost) and in a browser.
export default defineConfig({
  base: "/",
  plugins: [react()],
  build: {
    outDir: "dist",
    emptyOutDir: true,
    sourcemap: false,
    target: "es2022",
  },
  preview: {
    host: "127.0.0.1",
    port: 4173,
    strictPort: true,
  },
});
