import { useState } from "react";
import type { DocumentForm } from "../../model/documentForm";
import { sameApartFromLines } from "./formApartFromLines";

/**
 * The form for the panels beside the lines: the same object while only the lines change, so that a
 * keystroke in a line renders neither the header nor the side panel again.
 */
export function useFormApartFromLines(form: DocumentForm): DocumentForm {
  const [shown, setShown] = useState(form);
  if (!sameApartFromLines(shown, form)) {
    setShown(form);
    return form;
  }
  return shown;
}
