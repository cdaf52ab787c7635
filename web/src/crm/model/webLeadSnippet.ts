const attributeEscapes: Record<string, string> = {
  "&": "&amp;",
  '"': "&quot;",
  "'": "&#39;",
  "<": "&lt;",
  ">": "&gt;",
};

/** A text safe inside a double-quoted HTML attribute. */
export function escapeAttribute(text: string): string {
  return text.replace(/[&"'<>]/g, (character) => attributeEscapes[character] ?? character);
}

// The form posts its fields as one JSON object and clears itself only once the lead arrived,
// so that a refused submission keeps what the visitor typed.
const submitScript =
  "event.preventDefault();fetch(this.action,{method:'POST',headers:{'Content-Type':'application/json'}," +
  "body:JSON.stringify(Object.fromEntries(new FormData(this)))}).then((r)=>{if(r.ok)this.reset()})";

/** The lead form a website pastes in, posting to `endpoint`. */
export function webLeadSnippet(endpoint: string): string {
  return [
    `<form action="${escapeAttribute(endpoint)}" method="POST" onsubmit="${submitScript}">`,
    '  <input name="firstName" placeholder="First name">',
    '  <input name="lastName" placeholder="Last name">',
    '  <input name="company" placeholder="Company">',
    '  <input name="email" type="email" placeholder="E-mail" required>',
    '  <input name="phone" placeholder="Phone">',
    '  <textarea name="message" placeholder="Message"></textarea>',
    '  <input name="website" tabindex="-1" autocomplete="off" style="position:absolute;left:-9999px" aria-hidden="true">',
    '  <button type="submit">Send</button>',
    "</form>",
  ].join("\n");
}
