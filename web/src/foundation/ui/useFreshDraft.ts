import { useCallback, useState, type Dispatch, type SetStateAction } from "react";

export type FreshDraft<T> = {
  /** What the form shows and edits. */
  draft: T;
  setDraft: Dispatch<SetStateAction<T>>;
  /** Whether the draft differs from what was last taken from the service or sent to it. */
  changed: boolean;
  /** Tells that `sent` was saved: it is the new baseline, so its refetch replaces nothing. */
  markSaved: (sent: T) => void;
};

/**
 * The edited copy of a record part the service answers with. A fresh answer (after this form or
 * another view of the record saved) replaces the draft only while the user has changed nothing
 * since, so that a refetch never drops what is being typed and a later save never sends back
 * values another card has already changed.
 */
export function useFreshDraft<T>(answer: T): FreshDraft<T> {
  const [draft, setDraft] = useState(answer);
  const [baseline, setBaseline] = useState(() => JSON.stringify(answer));
  const shown = JSON.stringify(draft);
  const fresh = JSON.stringify(answer);
  if (fresh !== baseline && shown === baseline) {
    // Adjusted while rendering, so that the stale draft is never drawn or sent.
    setBaseline(fresh);
    setDraft(answer);
  }
  const markSaved = useCallback((sent: T) => setBaseline(JSON.stringify(sent)), []);
  return { draft, setDraft, changed: shown !== baseline, markSaved };
}
