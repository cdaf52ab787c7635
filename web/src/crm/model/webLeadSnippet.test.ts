// @vitest-environment jsdom
import { expect, it } from "vitest";
import { webLeadSnippet } from "./webLeadSnippet";

const fixture = `<form action="https://api.example.com/api/v1/public/web-leads/abc" method="POST" onsubmit="event.preventDefault();fetch(this.action,{method:'POST',headers:{'Content-Type':'application/json'},body:JSON.stringify(Object.fromEntries(new FormData(this)))}).then((r)=>{if(r.ok)this.reset()})">
  <input name="firstName" placeholder="First name">
  <input name="lastName" placeholder="Last name">
  <input name="company" placeholder="Company">
  <input name="email" type="email" placeholder="E-mail" required>
  <input name="phone" placeholder="Phone">
  <textarea name="message" placeholder="Message"></textarea>
  <input name="website" tabindex="-1" autocomplete="off" style="position:absolute;left:-9999px" aria-hidden="true">
  <button type="submit">Send</button>
</form>`;

it("builds the ten-line form for an endpoint", () => {
  expect(webLeadSnippet("https://api.example.com/api/v1/public/web-leads/abc")).toBe(fixture);
});

it("keeps an endpoint holding a quote inside the action attribute", () => {
  const snippet = webLeadSnippet('https://x.example/a"><script>alert(1)</script>');
  expect(snippet.split("\n")[0]).toContain(
    'action="https://x.example/a&quot;&gt;&lt;script&gt;alert(1)&lt;/script&gt;" method="POST"',
  );
  const form = new DOMParser().parseFromString(snippet, "text/html").querySelector("form");
  expect(form?.getAttribute("action")).toBe('https://x.example/a"><script>alert(1)</script>');
  expect(form?.querySelectorAll("script")).toHaveLength(0);
});
