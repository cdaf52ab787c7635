import { useState, type ReactNode } from "react";
import { PromptDialog } from "../../../foundation/ui/PromptDialog";
import { useLabel } from "../panelHooks";

type Ask = { title: string; caption: string; initial: string; onAnswer: (value: string) => void };

/** The one-field prompt of the designer's panels, with the designer's save and cancel captions. */
export function usePrompt(): { ask: (request: Ask) => void; dialog: ReactNode } {
  const label = useLabel();
  const [request, setRequest] = useState<Ask | null>(null);
  const dialog = request ? (
    <PromptDialog
      title={request.title}
      label={request.caption}
      initialValue={request.initial}
      confirmLabel={label("save", "Save")}
      cancelLabel={label("cancel", "Cancel")}
      onCancel={() => setRequest(null)}
      onSubmit={(value) => {
        setRequest(null);
        request.onAnswer(value);
      }}
    />
  ) : null;
  return { ask: setRequest, dialog };
}
