import { fetchTemplateContent } from "../api/designerRequests";
import { parseEditorContent } from "../api/emailDesigns";
import { useDesignerServices, useLabel } from "../editor/designerServices";
import type { LoadableDesign } from "../store/editorSlice";
import { useEmailDispatch, useEmailSelector, useEmailStore } from "../store/emailDesignerStore";
import { editorActions } from "../store/editorSlice";
import type { CompanyTemplate } from "../store/uiSlice";
import { applyTemplateQuestion, templateAppliedText } from "./applyTemplate";

/** The company's saved templates; the content is fetched when one is applied. */
export function SavedTemplates() {
  const dispatch = useEmailDispatch();
  const store = useEmailStore();
  const label = useLabel();
  const { confirm, notify } = useDesignerServices();
  const templates = useEmailSelector((state) => state.ui.companyTemplates);

  const apply = async (template: CompanyTemplate) => {
    if (!(await confirm(applyTemplateQuestion(template.name, label)))) return;
    const content = parseEditorContent(await fetchTemplateContent(template.id));
    if (content === null) {
      notify("error", label("template_load_error", "Failed to load template."));
      return;
    }
    const ownId = store.getState().editor.templateId;
    dispatch(editorActions.loadDesign(content as LoadableDesign));
    // The template's own id is not taken over: saving still goes to this design.
    dispatch(editorActions.setTemplateId(ownId));
    dispatch(editorActions.setTemplateName(template.name));
    dispatch(editorActions.setDirty(true));
    notify("success", templateAppliedText(template.name, label));
  };

  if (templates.length === 0)
    return (
      <p className="text-secondary small mb-0">{label("no_saved_templates", "No saved templates yet.")}</p>
    );
  return (
    <div className="d-flex flex-column gap-2">
      {templates.map((template) => (
        <button
          type="button"
          key={template.id}
          className="card text-start p-2"
          data-saved-template={template.id}
          onClick={() => void apply(template)}
        >
          <span className="d-flex align-items-center gap-2">
            <i className="bi bi-file-earmark-text" aria-hidden="true" />
            <span className="flex-grow-1">{template.name}</span>
            <span className="badge text-bg-success">{label("saved", "SAVED")}</span>
          </span>
        </button>
      ))}
    </div>
  );
}
