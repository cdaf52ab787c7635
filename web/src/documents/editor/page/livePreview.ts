import { lazy, type LazyExoticComponent } from "react";
import type { DocumentLivePreview as Preview } from "../../preview/DocumentLivePreview";

// The document drawn in its layout beside the form, loaded when the pane first opens. The editor
// still checks for a missing pane, hence the type that allows none.
export const DocumentLivePreview: LazyExoticComponent<typeof Preview> | null = lazy(async () => ({
  default: (await import("../../preview/DocumentLivePreview")).DocumentLivePreview,
}));
