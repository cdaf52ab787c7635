import { useState } from "react";
import { translate } from "../../../foundation/i18n/i18n";
import { describeTypeDifferences, humanizeSettingKey, sectionForBag } from "../../store/perTypeSettings";
import { useDesignerDispatch, useDesignerSelector, useIsAdvanced, useSupportedTypes } from "../panelHooks";
import { differenceText } from "./typeDifferences";

/** Per document type: its standard values and the user's choices that differ from all documents. */
export function TypeDifferencesPanel() {
  const dispatch = useDesignerDispatch();
  const advanced = useIsAdvanced();
  const design = useDesignerSelector((state) => state.document_design);
  const documentTypes = useDesignerSelector((state) => state.documentTypes);
  const labels = useDesignerSelector((state) => state.labels);
  const types = useSupportedTypes();
  const [open, setOpen] = useState(false);
  if (types.length === 0) return null;

  const described = types.map((type) => ({ type, ...describeTypeDifferences(design, documentTypes, type) }));
  const withDifferences = described.filter(
    (entry) => entry.defaults.length + entry.choices.length + entry.hiddenBlocks.length > 0,
  );
  const same = described.filter((entry) => !withDifferences.includes(entry));
  const anyChoices = withDifferences.some((entry) => entry.choices.length + entry.hiddenBlocks.length > 0);
  const labelOf = (type: string) => documentTypes?.[type]?.label || type;
  const show = (type: string, bag?: string) => {
    dispatch({ type: "SET_ACTIVE_DOCUMENT_TYPE", activeDocumentType: type });
    if (bag) dispatch({ type: "FOCUS_BLOCK_STYLE_BOX", focusBlock: sectionForBag(bag) });
  };

  return (
    <section className="doc-editor__panel-section doc-editor__differences">
      <button
        type="button"
        className="btn btn-link p-0 text-decoration-none doc-editor__collapse-head"
        aria-expanded={open}
        onClick={() => setOpen((value) => !value)}
      >
        <i className={`bi ${open ? "bi-chevron-down" : "bi-chevron-right"} me-1`} aria-hidden="true" />
        {translate("label.differences_between_documents", "Differences between documents")}
      </button>
      {open && (
        <div className="mt-2 small">
          {withDifferences.map((entry) => {
            const choiceItems = [
              ...entry.choices.map((item) => differenceText(item, labels)),
              ...entry.hiddenBlocks.map((blockId) =>
                translate("label.differences_block_hidden", "{{block}} hidden", {
                  block: humanizeSettingKey(blockId, labels),
                }),
              ),
            ];
            const overrides = entry.choices.some((item) => item.overridesDefault);
            return (
              <div key={entry.type} className="mb-2">
                <div className="d-flex align-items-center">
                  <button
                    type="button"
                    className="btn btn-link btn-sm p-0 fw-semibold"
                    onClick={() => show(entry.type)}
                  >
                    {labelOf(entry.type)}
                  </button>
                  {advanced && entry.choices.length + entry.hiddenBlocks.length > 0 && (
                    <button
                      type="button"
                      className="btn btn-outline-secondary btn-sm ms-auto py-0"
                      onClick={() => dispatch({ type: "RESET_TYPE_CHOICES", documentType: entry.type })}
                    >
                      {translate("label.reset", "Reset")}
                    </button>
                  )}
                </div>
                {entry.defaults.length > 0 && (
                  <button
                    type="button"
                    className="doc-editor__difference-line"
                    onClick={() => show(entry.type, entry.defaults[0]?.bag)}
                  >
                    {entry.defaults.map((item) => differenceText(item, labels)).join(", ")}{" "}
                    {translate("label.differences_defaults", "(defaults)")}
                  </button>
                )}
                {choiceItems.length > 0 && (
                  <button
                    type="button"
                    className="doc-editor__difference-line"
                    onClick={() => show(entry.type, entry.choices[0]?.bag)}
                  >
                    {choiceItems.join(", ")}{" "}
                    {overrides
                      ? translate(
                          "label.differences_your_choice_overrides",
                          "(your choice — overrides default)",
                        )
                      : translate("label.differences_your_choice", "(your choice)")}
                  </button>
                )}
              </div>
            );
          })}
          {same.length > 0 && (
            <p className="text-muted mb-2">
              {translate("label.differences_same_as_all", "{{types}} — same as all documents", {
                types: same.map((entry) => labelOf(entry.type)).join(", "),
              })}
            </p>
          )}
          {advanced && anyChoices && (
            <button
              type="button"
              className="btn btn-outline-danger btn-sm"
              onClick={() => dispatch({ type: "RESET_TYPE_CHOICES" })}
            >
              {translate("label.reset_all_your_choices", "Reset all your choices")}
            </button>
          )}
        </div>
      )}
    </section>
  );
}
