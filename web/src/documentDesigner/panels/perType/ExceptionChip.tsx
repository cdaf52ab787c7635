import { useEffect, useId, useRef, useState } from "react";
import { exceptionChip } from "../../store/exceptionChip";
import { useDesignerDispatch, useDesignerSelector, useIsAdvanced, useSupportedTypes } from "../panelHooks";

export type ExceptionChipProps = { bag: string; keyName: string };

/** Beside a setting: the document types on which its value in force differs, with a menu per type. */
export function ExceptionChip({ bag, keyName }: ExceptionChipProps) {
  const dispatch = useDesignerDispatch();
  const design = useDesignerSelector((state) => state.document_design);
  const documentTypes = useDesignerSelector((state) => state.documentTypes);
  const advanced = useIsAdvanced();
  const types = useSupportedTypes();
  const [open, setOpen] = useState(false);
  const menuId = useId();
  const boxRef = useRef<HTMLSpanElement>(null);

  useEffect(() => {
    if (!open) return undefined;
    const onDown = (event: MouseEvent) => {
      if (!boxRef.current?.contains(event.target as Node)) setOpen(false);
    };
    const onKey = (event: KeyboardEvent) => {
      if (event.key === "Escape") setOpen(false);
    };
    document.addEventListener("mousedown", onDown);
    document.addEventListener("keydown", onKey);
    return () => {
      document.removeEventListener("mousedown", onDown);
      document.removeEventListener("keydown", onKey);
    };
  }, [open]);

  const chip = exceptionChip(design, documentTypes, types, bag, keyName);
  if (!chip) return null;
  return (
    <span className="doc-editor__exception position-relative" ref={boxRef}>
      <button
        type="button"
        className="badge rounded-pill text-bg-warning border-0 doc-editor__exception-chip"
        aria-expanded={open}
        aria-controls={menuId}
        onClick={() => setOpen((value) => !value)}
      >
        {chip.text}
      </button>
      {open && (
        <div id={menuId} className="dropdown-menu show doc-editor__exception-menu p-2" role="menu">
          {chip.rows.map((row) => (
            <div key={row.type} className="d-flex align-items-center gap-2 small py-1" role="menuitem">
              <strong>{row.typeLabel}</strong>
              <span>{row.valueText}</span>
              <span className="text-muted">· {row.sourceText}</span>
              {advanced && (
                <button
                  type="button"
                  className="btn btn-link btn-sm p-0 ms-auto"
                  onClick={() => {
                    dispatch({
                      type: "SET_TYPE_SETTING",
                      documentType: row.type,
                      bag,
                      key: keyName,
                      value: row.action.value,
                    });
                    setOpen(false);
                  }}
                >
                  {row.action.label}
                </button>
              )}
            </div>
          ))}
        </div>
      )}
    </span>
  );
}
